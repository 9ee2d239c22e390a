<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Calculation</name>
    <message>
        <location filename="../src/engine/Calculation.cpp" line="+140"/>
        <source>Crop Factor : x%1</source>
        <extracomment>%1 is the crop factor, &quot;1.5&quot;; a screen reader drops the caption before the colon (letters and dots only)</extracomment>
        <translation>Cropfaktor: x%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Equ.: %1</source>
        <extracomment>short for the 35 mm equivalent focal length; %1 is &quot;±50mm&quot;</extracomment>
        <translation>Entspr.: %1</translation>
    </message>
</context>
<context>
    <name>CameraSelection</name>
    <message>
        <location filename="../src/profiles/CameraSelection.cpp" line="+110"/>
        <source>Model : %1</source>
        <extracomment>The camera&apos;s name in the camera panel</extracomment>
        <translation>Modell: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format : %1 x %2 mm</source>
        <extracomment>The sensor&apos;s sides in the camera panel</extracomment>
        <translation>Format: %1 x %2 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels Size : %1</source>
        <extracomment>The number of pixels in the camera panel: &quot;24.00MP&quot;, or &quot;--&quot; when the profile gives none</extracomment>
        <translation>Pixelanzahl: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Definition : %1</source>
        <extracomment>The image&apos;s size in pixels in the camera panel (&quot;6000 x 4000 pixels&quot;), or &quot;--&quot;</extracomment>
        <translation>Bildgröße: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photosites : %1</source>
        <extracomment>The pitch of the sensor&apos;s photosites in the camera panel (&quot;3.92µm ≈ 3.92µm&quot;), or &quot;--&quot;</extracomment>
        <translation>Pixelabstand: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
</context>
<context>
    <name>CloseUp</name>
    <message>
        <location filename="../src/engine/CloseUp.cpp" line="+23"/>
        <source>%1: %2</source>
        <extracomment>a caption and its value, &quot;Step: 0.12 mm&quot;; keep &quot;: &quot; (a space may come before the colon)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Magnification</source>
        <translation>Abbildungsmaßstab</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the magnification</source>
        <translation>Abbildungsmaßstab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a ratio: 1:2, 1/2, 0.5 or 0.5x</source>
        <translation>ein Verhältnis: 1:2, 1/2, 0,5 oder 0,5x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field width</source>
        <translation>Bildfeldbreite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the field width</source>
        <translation>Bildfeldbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Pupil magnification</source>
        <translation>Pupillenmaßstab</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the pupil magnification</source>
        <translation>Pupillenmaßstab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exit pupil over entrance pupil</source>
        <translation>Austrittspupille durch Eintrittspupille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teleconverter</source>
        <translation>Telekonverter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the teleconverter</source>
        <translation>Telekonverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a factor: none, 1.4 or 2</source>
        <translation>ein Faktor: keiner, 1,4 oder 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extension tube</source>
        <translation>Zwischenring</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the extension tube</source>
        <translation>Zwischenring</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close-up lens</source>
        <translation>Nahlinse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the close-up lens</source>
        <translation>Nahlinse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dioptres</source>
        <translation>Dioptrien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject depth</source>
        <translation>Motivtiefe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the subject depth</source>
        <translation>Motivtiefe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overlap</source>
        <translation>Überlappung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the overlap</source>
        <translation>Überlappung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth wanted</source>
        <translation>Gewünschte Tiefe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the depth wanted</source>
        <translation>Gewünschte Tiefe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>millimetres; empty for none</source>
        <translation>Millimeter; leer für keine</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>above 0 and at most 20:1</source>
        <translation>größer als 0 und höchstens 20:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>above %1 and at most %2</source>
        <translation>größer als %1 und höchstens %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>between %1 and %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Enter %1.</source>
        <translation>Bitte einen Wert für „%1“ eingeben.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>none</source>
        <extracomment>shown and typed in the teleconverter box for no teleconverter</extracomment>
        <translation>keiner</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The magnification is not a number: write it as 1:2, 1/2, 0.5 or 0.5x.</source>
        <translation>Der Abbildungsmaßstab ist keine Zahl: Schreiben Sie ihn als 1:2, 1/2, 0,5 oder 0,5x.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a number.</source>
        <translation>Der Wert für „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 must be %2.</source>
        <extracomment>%1 names a box, capitalised (&quot;The overlap&quot;), %2 its range (&quot;between 0 and 95&quot;)</extracomment>
        <translation>Der Wert für „%1“ muss %2 sein.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Focal length with the teleconverter</source>
        <translation>Brennweite mit Telekonverter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marked f-number with the teleconverter</source>
        <translation>Angezeigte Blende mit Telekonverter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Working f-number</source>
        <translation>Effektive Blende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field</source>
        <translation>Schärfentiefe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave-optics depth</source>
        <translation>Wellenoptische Tiefe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Airy disc at the working f-number</source>
        <translation>Airy-Scheibchen bei effektiver Blende</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sharpest marked aperture</source>
        <translation>Schärfste angezeigte Blende</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At this working f-number diffraction alone blurs more than the CoC.</source>
        <translation>Bei dieser effektiven Blende verwischt die Beugung allein stärker als der CoC.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Field</source>
        <translation>Bildfeld</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Magnification from the accessories</source>
        <translation>Abbildungsmaßstab durch Zubehör</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>0 (the lens at infinity)</source>
        <translation>0 (Objektiv auf unendlich)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working distance</source>
        <translation>Arbeitsabstand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More than %1 frames: stop down, lower the magnification or the overlap, or shoot a shallower part of the subject.</source>
        <translation>Mehr als %1 Aufnahmen: abblenden, Abbildungsmaßstab oder Überlappung verringern oder einen flacheren Teil des Motivs aufnehmen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aperture for that depth</source>
        <translation>Blende für diese Tiefe</translation>
    </message>
</context>
<context>
    <name>CocModes</name>
    <message>
        <location filename="../src/engine/CocModes.cpp" line="+18"/>
        <source>Zeiss Formula (default)</source>
        <translation>Zeiss-Formel (Standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative Coc</source>
        <translation>Alternativer CoC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pixels Coc</source>
        <translation>Pixel-CoC</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calculated CoC (%1mm)</source>
        <extracomment>%1 is the CoC in mm, &quot;0.0302&quot;</extracomment>
        <translation>Berechneter CoC (%1mm)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calculated CoC</source>
        <translation>Berechneter CoC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternative CoC</source>
        <translation>Alternativer CoC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pixel CoC</source>
        <translation>Pixel-CoC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zeiss Formula</source>
        <translation>Zeiss-Formel</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <location filename="../src/engine/Comparison.cpp" line="+67"/>
        <source>none: the focus lies within the focal length</source>
        <extracomment>the background blur of a setup that has none</extracomment>
        <translation>keine: Der Fokus liegt innerhalb der Brennweite</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, near %2, far %3, background blur %4, field %5</source>
        <extracomment>spoken: %1 names the setup (&quot;B&quot;), then its near and far limits, its background blur and its field, in words</extracomment>
        <translation>%1, nah %2, fern %3, Hintergrundunschärfe %4, Bildfeld %5</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is outside the f-numbers lenses have, f/0.6 to f/64.</source>
        <translation>%1 liegt außerhalb der Blenden, die Objektive haben, f/0,6 bis f/64.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is wider than the built-in lens opens, f/%2.</source>
        <translation>%1 ist offener als das eingebaute Objektiv, f/%2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is outside the focus distances the main window takes, %2 to %3.</source>
        <translation>%1 liegt außerhalb der Fokusentfernungen des Hauptfensters, %2 bis %3.</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <location filename="../src/engine/Configuration.cpp" line="+36"/>
        <source>The configuration&apos;s %1 is missing or not valid.</source>
        <extracomment>%1 names a field of a saved configuration: &quot;focal length&quot;, &quot;compared setup&apos;s camera&quot;</extracomment>
        <translation>Konfiguration: %1 fehlt oder ist ungültig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The configuration&apos;s %1, %2, is outside %3.</source>
        <extracomment>%1 names a field of a saved configuration, %2 is its value, %3 the range it must lie in (&quot;0 to 3&quot;)</extracomment>
        <translation>Konfiguration: %1 (%2) ist ungültig, erlaubt: %3.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>f/0.6 to f/256</source>
        <translation>f/0,6 bis f/256</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>focus distance</source>
        <translation>Fokusentfernung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0.4 m to 50 m</source>
        <translation>0,4 m bis 50 m</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>CoC mode</source>
        <translation>CoC-Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to 3</source>
        <translation>0 bis 3</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <source>calculated CoC</source>
        <translation>Berechneter CoC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (excluded) to 10 mm</source>
        <translation>0 (ausgeschlossen) bis 10 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to 10 mm</source>
        <translation>0 bis 10 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>toggles</source>
        <translation>Schalterliste</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>toggle “%1”</source>
        <extracomment>%1 is the name of an on/off setting as the file writes it (&quot;3D effect&quot;), kept as is</extracomment>
        <translation>Schalter „%1“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>distance unit</source>
        <translation>Entfernungseinheit</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>compared focal length</source>
        <translation>Brennweite der Vergleichseinstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compared zoom position</source>
        <translation>Zoomstellung der Vergleichseinstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zoom position</source>
        <translation>Zoomstellung</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+29"/>
        <source>%1 to %2 mm</source>
        <translation>%1 bis %2 mm</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>0 for a prime lens</source>
        <translation>0 bei Festbrennweite</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The configuration&apos;s compared zoom range, %1 mm, does not run from a shorter focal length to a longer one.</source>
        <translation>Konfiguration: Der Zoombereich der Vergleichseinstellung, %1 mm, reicht nicht von einer kürzeren zu einer längeren Brennweite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The configuration&apos;s zoom range, %1 mm, does not run from a shorter focal length to a longer one.</source>
        <translation>Konfiguration: Der Zoombereich, %1 mm, reicht nicht von einer kürzeren zu einer längeren Brennweite.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>compared setup</source>
        <translation>Vergleichseinstellung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>compared setup&apos;s camera</source>
        <translation>Kamera der Vergleichseinstellung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>compared setup&apos;s aperture</source>
        <translation>Blende der Vergleichseinstellung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>compared setup&apos;s focus distance</source>
        <translation>Fokusentfernung der Vergleichseinstellung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>compared setup&apos;s CoC mode</source>
        <translation>CoC-Modus der Vergleichseinstellung</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This file is not a Tavlor configuration.</source>
        <translation>Diese Datei ist keine Tavlor-Konfiguration.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This configuration was written by a newer Tavlor (format version %1); this one reads version %2.</source>
        <translation>Diese Konfiguration stammt von einer neueren Tavlor-Version (Formatversion %1); diese Version liest Formatversion %2.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <location filename="../src/documents/ConfigurationPage.cpp" line="+69"/>
        <source>%1 :</source>
        <extracomment>A caption on the printed page, before its value; %1 is the caption&apos;s text.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The printer could not be used.</source>
        <translation>Der Drucker konnte nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the page could not be written in full to %1</source>
        <extracomment>Why a PDF was not saved, within a sentence; %1 is the folder of scratch files.</extracomment>
        <translation>die Seite konnte nicht vollständig nach %1 geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <location filename="../src/documents/Documents.cpp" line="+24"/>
        <source>Tavlor configurations (*.tavlor);;All files (*)</source>
        <translation>Tavlor-Konfigurationen (*.tavlor);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Nothing was saved: a configuration cannot keep the window as it stands. %1</source>
        <extracomment>%1 says why: the file&apos;s reader&apos;s own words.</extracomment>
        <translation>Nichts wurde gespeichert: Eine Konfiguration kann das Fenster in seinem jetzigen Zustand nicht festhalten. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file would not read back as it was written.</source>
        <translation>Die Datei ließe sich nicht so zurücklesen, wie sie geschrieben wurde.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a Tavlor configuration</source>
        <extracomment>Within a sentence about a file too large: &quot;it holds 2 MB, and a Tavlor configuration holds at most 1 MB&quot;.</extracomment>
        <translation>eine Tavlor-Konfiguration</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” was not opened. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong in it.</extracomment>
        <translation>„%1“ wurde nicht geöffnet. %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The camera “%1” of “%2” is not in this version&apos;s list: the camera was left as it was, and every other setting applied.</source>
        <extracomment>%1 is the camera&apos;s name, %2 the file&apos;s name.</extracomment>
        <translation>Die Kamera „%1“ aus „%2“ ist nicht in der Liste dieser Version: Die Kamera blieb unverändert, alle anderen Einstellungen wurden übernommen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photos (%1);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter; %1 is the list of patterns, left as it is.</extracomment>
        <translation>Fotos (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open photo</source>
        <translation>Foto öffnen</translation>
    </message>
</context>
<context>
    <name>DofChart</name>
    <message>
        <location filename="../src/documents/DofChart.cpp" line="+101"/>
        <source>%1, %2 mm, %3, CoC %4mm</source>
        <extracomment>The chart&apos;s heading: camera, focal length, aperture and circle of confusion.</extracomment>
        <translation>%1, %2 mm, %3, Zerstreuungskreis %4mm</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hyperfocal %1</source>
        <extracomment>The mark of the hyperfocal distance on the chart; %1 is the distance.</extracomment>
        <translation>Hyperfokale Distanz %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Focus %1: near %2, far %3</source>
        <extracomment>The chart&apos;s readout at its cursor, shown and spoken: the focus distance, then the near and far limits of sharpness.</extracomment>
        <translation>Fokus %1: scharf von %2 bis %3</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> (1 stop down)</source>
        <translation> (eine Blende abgeblendet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (2 stops down)</source>
        <translation> (zwei Blenden abgeblendet)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Focus distance</source>
        <translation>Fokusentfernung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Near and far limits</source>
        <extracomment>The chart&apos;s vertical axis: the near and far limits of sharpness.</extracomment>
        <translation>Nah- und Fernpunkt</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Depth-of-field chart</source>
        <translation>Schärfentiefe-Diagramm</translation>
    </message>
</context>
<context>
    <name>DofChartWindow</name>
    <message>
        <location filename="../src/documents/DocumentWindows.cpp" line="+37"/>
        <source>Point at the chart, or use the arrow keys, to read the limits at a distance.</source>
        <translation>Zeigen Sie auf das Diagramm oder verwenden Sie die Pfeiltasten, um die Schärfegrenzen bei einer Entfernung abzulesen.</translation>
    </message>
</context>
<context>
    <name>DofTables</name>
    <message>
        <location filename="../src/engine/DofTables.cpp" line="+104"/>
        <source>f-number</source>
        <translation>Blende</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>hyperfocal %1mm (%2)</source>
        <extracomment>a column of a CSV file (no comma): %1 is a focal length, %2 the unit of distances (&quot;m&quot;, &quot;ft&quot;)</extracomment>
        <translation>Hyperfokale %1mm (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>near limit %1mm (%2)</source>
        <extracomment>a column of the table: %1 is a focal length, %2 the unit of distances (&quot;m&quot;, &quot;ft&quot;)</extracomment>
        <translation>Nahgrenze %1mm (%2)</translation>
    </message>
</context>
<context>
    <name>EngineState</name>
    <message>
        <location filename="../src/engine/EngineState.cpp" line="+18"/>
        <source>A propos de Tavlor...</source>
        <extracomment>the menu item that opens the About box</extracomment>
        <translation>Über Tavlor...</translation>
    </message>
</context>
<context>
    <name>MainWindowDocuments</name>
    <message>
        <location filename="../src/mainwindow/MainWindowDocuments.cpp" line="+132"/>
        <source>Tavlor: %1</source>
        <extracomment>The printed page&apos;s heading; %1 is the camera&apos;s name.</extracomment>
        <translation>Tavlor: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (zoom %1-%2 mm)</source>
        <extracomment>After the focal length in use, the zoom&apos;s range in millimetres.</extracomment>
        <translation> (Zoom %1-%2 mm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle of confusion</source>
        <translation>Zerstreuungskreis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focus point</source>
        <translation>Fokusentfernung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start focus</source>
        <extracomment>The near limit of sharpness.</extracomment>
        <translation>Nahpunkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End focus</source>
        <extracomment>The far limit of sharpness.</extracomment>
        <translation>Fernpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field</source>
        <translation>Schärfentiefe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In front of the subject</source>
        <extracomment>The depth of field in front of the subject.</extracomment>
        <translation>Vor dem Motiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Behind the subject</source>
        <extracomment>The depth of field behind the subject.</extracomment>
        <translation>Hinter dem Motiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperfocal distance</source>
        <translation>Hyperfokale Distanz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angles of view</source>
        <translation>Bildwinkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crop factor</source>
        <translation>Crop-Faktor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24x36 equivalent</source>
        <extracomment>The focal length that gives the same field on a 24x36 mm frame.</extracomment>
        <translation>Äquivalent 24x36</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Real frame</source>
        <extracomment>The width and height the frame covers at the focus distance.</extracomment>
        <translation>Tatsächlicher Bildausschnitt</translation>
    </message>
</context>
<context>
    <name>PhotoPlan</name>
    <message>
        <location filename="../src/photo/PhotoPlan.cpp" line="+43"/>
        <source>its 35 mm equivalent focal length</source>
        <extracomment>What gave a photo&apos;s crop factor: &quot;the crop factor of 1.5 given by its 35 mm equivalent focal length&quot;</extracomment>
        <translation>ihrer kleinbildäquivalenten Brennweite</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its focal-plane resolution</source>
        <translation>ihrer Brennebenen-Auflösung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Camera: %1, the “%2” row</source>
        <extracomment>%1 is the camera a photo names, %2 the camera menu&apos;s row chosen for it</extracomment>
        <translation>Kamera: %1, der Eintrag „%2“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file names no camera</source>
        <translation>Die Datei nennt keine Kamera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file names the camera “%1”, which is not in the list</source>
        <extracomment>%1 is the camera named in a photo, which has no row in the camera menu</extracomment>
        <translation>Die Datei nennt die Kamera „%1“, die nicht in der Liste steht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the “%2” format, the closest to the crop factor of %3 given by %4, is used instead.</source>
        <extracomment>%1 says which camera the photo names, %2 is a sensor format&apos;s row in the camera menu, %3 a crop factor, %4 what gave it (&quot;its focal-plane resolution&quot;)</extracomment>
        <translation>%1: Stattdessen wird das Format „%2“ verwendet, das dem aus %4 ermittelten Cropfaktor von %3 am nächsten kommt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, and it gives nothing to tell the size of its sensor by: the camera was left as it was.</source>
        <extracomment>%1 says which camera the photo names</extracomment>
        <translation>%1, und nichts darin verrät die Größe ihres Sensors: Die gewählte Kamera bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Camera: %1</source>
        <extracomment>%1 is a sentence on the camera the photo names and the row used in its place</extracomment>
        <translation>Kamera: %1</translation>
    </message>
</context>
<context>
    <name>PhotoReader</name>
    <message>
        <location filename="../src/photo/PhotoReader.cpp" line="+77"/>
        <source>the Exif data</source>
        <extracomment>Where a value was read in a photo: &quot;Focal length: 50 mm, from the Exif data&quot;</extracomment>
        <translation>den Exif-Daten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the %1 maker note</source>
        <extracomment>Where a value was read in a photo; %1 is the camera&apos;s maker: &quot;from the Canon maker note&quot;</extracomment>
        <translation>den %1-Herstellerdaten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not recorded by this camera</source>
        <extracomment>Why a photo gives no value: &quot;Focal length: not recorded by this camera&quot;</extracomment>
        <translation>von dieser Kamera nicht aufgezeichnet</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+33"/>
        <source>recorded as 0 (unknown)</source>
        <translation>als 0 (unbekannt) aufgezeichnet</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>recorded as an unusable value</source>
        <translation>als unbrauchbarer Wert aufgezeichnet</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>recorded as infinity</source>
        <translation>als unendlich aufgezeichnet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>recorded as “%1”, which is no distance</source>
        <extracomment>%1 is the text the camera wrote in place of a focus distance</extracomment>
        <translation>als „%1“ aufgezeichnet, was keine Entfernung ist</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the focal-plane resolution</source>
        <extracomment>Where the sensor&apos;s size was read in a photo: &quot;Sensor: 23.5 x 15.6 mm, from the focal-plane resolution&quot;</extracomment>
        <translation>der Brennebenen-Auflösung</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>recorded without the units or the size it needs</source>
        <extracomment>Said of the focal-plane resolution, which gives the sensor&apos;s size</extracomment>
        <translation>ohne die nötigen Einheiten oder Bildmaße aufgezeichnet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not used: the file is %1 x %2 pixels, the camera&apos;s image %3 x %4</source>
        <extracomment>Said of the focal-plane resolution: the photo was resized or cropped</extracomment>
        <translation>nicht verwendet: Die Datei hat %1 x %2 Pixel, das Kamerabild %3 x %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>recorded with a resolution that gives no sensor size</source>
        <translation>mit einer Auflösung aufgezeichnet, die keine Sensorgröße ergibt</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>it is not a photo Tavlor can read, or it is damaged</source>
        <extracomment>Why a file could not be opened as a photo: &quot;“x.jpg” could not be opened: it is ...&quot;</extracomment>
        <translation>es ist kein Foto, das Tavlor lesen kann, oder es ist beschädigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it records no camera settings (it holds no Exif data)</source>
        <translation>es enthält keine Kameraeinstellungen (keine Exif-Daten)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the Exif focal length</source>
        <extracomment>Where a value was read in a photo: &quot;Focal length: 50 mm, from the Exif focal length&quot;</extracomment>
        <translation>der Exif-Brennweite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the Exif f-number</source>
        <translation>der Exif-Blendenzahl</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the Exif aperture value</source>
        <translation>dem Exif-Blendenwert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the Exif 35 mm equivalent</source>
        <translation>dem Exif-Kleinbildäquivalent</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a photo Tavlor reads</source>
        <extracomment>The kind of file in &quot;it holds 300 MB, and a photo Tavlor reads holds at most 200 MB&quot;</extracomment>
        <translation>ein von Tavlor gelesenes Foto</translation>
    </message>
</context>
<context>
    <name>Planning</name>
    <message>
        <location filename="../src/engine/Planning.cpp" line="+28"/>
        <source>%1: %2</source>
        <extracomment>a caption and its value, &quot;Focus at: 3.0m&quot;; keep &quot;: &quot; (a space may come before the colon)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the nearest sharp distance</source>
        <translation>die nächste scharfe Entfernung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the farthest sharp distance</source>
        <translation>die fernste scharfe Entfernung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the background distance</source>
        <translation>die Entfernung des Hintergrunds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the foreground distance</source>
        <translation>die Entfernung des Vordergrunds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the nearest distance of the stack</source>
        <translation>die nächste Entfernung der Fokusreihe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the farthest distance of the stack</source>
        <translation>die fernste Entfernung der Fokusreihe</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+143"/>
        <source>%1 cannot be infinite.</source>
        <translation>%1 kann nicht unendlich sein.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>%1 must be above 0.</source>
        <translation>%1 muss größer als 0 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too small to be a distance: it must be %2 or more.</source>
        <translation>%1 ist zu klein für eine Entfernung: sie muss mindestens %2 betragen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 lies beyond %2.</source>
        <translation>%1 liegt jenseits von %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No figures at these settings: they need a focal length of %1 to %2 mm, an aperture of f/0.6 to f/256 and a CoC of %3 to %4 mm.</source>
        <translation>Keine Werte bei diesen Einstellungen: Nötig sind eine Brennweite von %1 bis %2 mm, eine Blende von f/0,6 bis f/256 und ein CoC von %3 bis %4 mm.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Enter %1.</source>
        <translation>Bitte %1 eingeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nearest sharp distance</source>
        <translation>Nächste scharfe Entfernung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Farthest sharp distance</source>
        <translation>Fernste scharfe Entfernung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Background at</source>
        <translation>Hintergrund bei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Foreground at</source>
        <translation>Vordergrund bei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stack from</source>
        <translation>Fokusreihe von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>to</source>
        <extracomment>the box for the farthest distance of a focus stack, after &quot;Stack from&quot;</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Airy disc</source>
        <translation>Airy-Scheibchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diffraction reaches the CoC at</source>
        <translation>Beugung erreicht den CoC bei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sharpest zone at</source>
        <translation>Schärfste Zone bei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is sharp: diffraction alone exceeds the CoC</source>
        <translation>Nichts ist scharf: Die Beugung allein übersteigt den CoC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Near limit with diffraction</source>
        <translation>Nahgrenze mit Beugung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far limit with diffraction</source>
        <translation>Ferngrenze mit Beugung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field with diffraction</source>
        <translation>Schärfentiefe mit Beugung</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The nearest sharp distance must be nearer than the farthest.</source>
        <translation>Die nächste scharfe Entfernung muss näher liegen als die fernste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Focus at</source>
        <translation>Fokus auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aperture needed</source>
        <translation>Benötigte Blende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Near limit at %1</source>
        <extracomment>%1 is an f-number, &quot;f/8.0&quot;</extracomment>
        <translation>Nahgrenze bei %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Far limit at %1</source>
        <extracomment>%1 is an f-number, &quot;f/8.0&quot;</extracomment>
        <translation>Ferngrenze bei %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Past %1 diffraction costs more than stopping down gains.</source>
        <translation>Jenseits von %1 kostet die Beugung mehr, als das Abblenden bringt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beyond f/22, the smallest aperture of most lenses.</source>
        <translation>Jenseits von f/22, der kleinsten Blende der meisten Objektive.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wider than f/0.6, the widest aperture Tavlor takes: Apply sets f/0.6.</source>
        <translation>Offener als f/0,6, die größte Blende, die Tavlor annimmt: Beim Übernehmen wird f/0,6 eingestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The focus lies outside the distance slider&apos;s range, %1 to %2: Apply cannot set it.</source>
        <translation>Der Fokus liegt außerhalb des Bereichs des Entfernungsreglers, %1 bis %2: Er lässt sich nicht übernehmen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>, %1 % of the frame</source>
        <extracomment>after a blur in µm: %1 is the blur&apos;s share of the frame&apos;s long side, &quot;0.10&quot;</extracomment>
        <translation>, %1 % des Bildes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Background blur</source>
        <translation>Hintergrundunschärfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Foreground blur</source>
        <translation>Vordergrundunschärfe</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Shot</source>
        <comment>stack table column</comment>
        <extracomment>the stack table&apos;s columns: the number of a picture of the stack, where it is focused, its limits</extracomment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focus at</source>
        <comment>stack table column</comment>
        <translation>Fokus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near limit</source>
        <comment>stack table column</comment>
        <translation>Nahgrenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far limit</source>
        <comment>stack table column</comment>
        <translation>Ferngrenze</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The stack must end beyond where it starts.</source>
        <translation>Die Fokusreihe muss hinter ihrem Anfang enden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No depth of field to stack at these settings.</source>
        <translation>Bei diesen Einstellungen gibt es keine Schärfentiefe zum Stapeln.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+7"/>
        <source>Shots</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More than %1 shots: stop down or move the nearest point back.</source>
        <translation>Mehr als %1 Aufnahmen: abblenden oder den nächsten Punkt weiter weg legen.</translation>
    </message>
</context>
<context>
    <name>PocketTable</name>
    <message>
        <location filename="../src/documents/PocketTable.cpp" line="+22"/>
        <source>Hyperfocal distances: %1</source>
        <extracomment>The table&apos;s heading; %1 is the camera&apos;s name.</extracomment>
        <translation>Hyperfokale Distanzen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CoC %1mm, distances in feet. Each cell: the hyperfocal distance, and below it the near limit when focused there.</source>
        <translation>Zerstreuungskreis %1mm, Entfernungen in Fuß. Jede Zelle: die hyperfokale Distanz und darunter der Nahpunkt, wenn darauf scharfgestellt ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CoC %1mm, distances in metres. Each cell: the hyperfocal distance, and below it the near limit when focused there.</source>
        <translation>Zerstreuungskreis %1mm, Entfernungen in Metern. Jede Zelle: die hyperfokale Distanz und darunter der Nahpunkt, wenn darauf scharfgestellt ist.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
</context>
<context>
    <name>PrintCoc</name>
    <message>
        <location filename="../src/engine/PrintCoc.cpp" line="+41"/>
        <source>The %1 must be a number.</source>
        <extracomment>%1 names a box: &quot;print&apos;s long side&quot;, &quot;viewing distance&quot;, &quot;eyesight&quot;</extracomment>
        <translation>„%1“ muss eine Zahl sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 must lie between %2 and %3 %4.</source>
        <extracomment>%1 names a box, %2 and %3 are the bounds, %4 their unit (&quot;mm&quot;, &quot;line pairs per mm&quot;)</extracomment>
        <translation>„%1“: erlaubt sind %2 bis %3 %4.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its diagonal</source>
        <extracomment>a viewing distance: the print seen from as far as its diagonal</extracomment>
        <translation>Diagonale des Abzugs</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>print&apos;s long side</source>
        <translation>Lange Seite des Abzugs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm, or a size from the list</source>
        <translation>mm oder ein Format aus der Liste</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>viewing distance</source>
        <translation>Betrachtungsabstand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>eyesight</source>
        <translation>Sehschärfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line pairs per mm</source>
        <translation>Linienpaare pro mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The CoC for a print needs a format whose sides are known.</source>
        <translation>Der CoC für einen Abzug braucht ein Format mit bekannten Seitenlängen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Blur allowed on the print: %1 mm</source>
        <translation>Zulässige Unschärfe auf dem Abzug: %1 mm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enlargement: %1 ×</source>
        <extracomment>%1 is how many times the frame is enlarged: &quot;Enlargement: 8.3 ×&quot;</extracomment>
        <translation>Vergrößerung: %1 ×</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CoC: %1</source>
        <extracomment>the circle of confusion the print allows; %1 is &quot;0.0300 mm&quot;</extracomment>
        <translation>CoC: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print is too large for a CoC to four decimals.</source>
        <translation>Der Abzug ist zu groß für einen CoC mit vier Nachkommastellen.</translation>
    </message>
</context>
<context>
    <name>ProfileLoader</name>
    <message>
        <location filename="../src/profiles/ProfileLoader.cpp" line="+149"/>
        <source>Profiles folder is missing. Please, re-install the software.</source>
        <translation>Der Profilordner fehlt. Bitte installieren Sie die Software neu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unknown error [resources folder]</source>
        <translation>Unbekannter Fehler [Ressourcenordner]</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>No camera profile could be read.</source>
        <translation>Es konnte kein Kameraprofil gelesen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This profile file cannot be read: </source>
        <extracomment>Followed by the names of the files</extracomment>
        <translation>Diese Profildatei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These %1 profile files cannot be read: </source>
        <extracomment>%1 is the number of files (two or more), followed by their names</extracomment>
        <translation>Diese %1 Profildateien können nicht gelesen werden: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please, re-install the software.</source>
        <translation>Bitte installieren Sie die Software neu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this profile did not fit: </source>
        <extracomment>Followed by the names of the files</extracomment>
        <translation>dieses Profil fand keinen Platz mehr: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>these %1 profiles did not fit: </source>
        <extracomment>%1 is the number of files (two or more), followed by their names</extracomment>
        <translation>diese %1 Profile fanden keinen Platz mehr: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The camera menu has room for %1 entries; %2</source>
        <extracomment>%1 is the number of rows of the camera menu; %2 says which profile files were left out</extracomment>
        <translation>Das Kameramenü bietet Platz für %1 Einträge; %2</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <location filename="../src/scene/Figures.cpp" line="+140"/>
        <source>Real frame : %1 x %2</source>
        <extracomment>The width and height the camera frames at the focus distance: &quot;Real frame : 2.4m x 3.6m&quot;. Keep one colon, after the caption: the text after it is read back as the value.</extracomment>
        <translation>Bildfeld: %1 x %2</translation>
    </message>
</context>
<context>
    <name>Shaping</name>
    <message>
        <location filename="../src/dialogs/Shaping.h" line="+32"/>
        <source>Requires Mac OS X!</source>
        <translation>Erfordert Mac OS X!</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <location filename="../src/engine/SpokenText.cpp" line="+40"/>
        <location line="+12"/>
        <source>degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>minute</source>
        <comment>of an angle</comment>
        <translation>Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minutes</source>
        <comment>of an angle</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>second</source>
        <comment>of an angle</comment>
        <translation>Sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seconds</source>
        <comment>of an angle</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>infinity</source>
        <comment>a distance, spoken</comment>
        <translation>unendlich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about </source>
        <extracomment>spoken before a figure that is an approximation, as in &quot;about 50 millimetres&quot;; keep the trailing space</extracomment>
        <translation>etwa </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <location line="+5"/>
        <source>foot</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+13"/>
        <location line="+5"/>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+5"/>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>kilometre</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>centimetre</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>millimetre</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mile</source>
        <translation>Meile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>metre</source>
        <translation>Meter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> by </source>
        <extracomment>spoken between the two sides of a frame, &quot;3.84 metres by 5.76 metres&quot;; keep the spaces</extracomment>
        <translation> mal </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>diagonal %1, vertical %2, horizontal %3</source>
        <extracomment>the three angles of view, spoken; each %n is an angle in words, &quot;46 degrees 48 minutes 5 seconds&quot;</extracomment>
        <translation>diagonal %1, vertikal %2, horizontal %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>micrometre</source>
        <translation>Mikrometer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>micrometres</source>
        <translation>Mikrometer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> percent</source>
        <extracomment>spoken after a figure: &quot;0.10 percent&quot;; keep the leading space</extracomment>
        <translation> Prozent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times the CoC</source>
        <extracomment>spoken for &quot;× CoC&quot; after a figure: &quot;1.2 times the CoC&quot; (the circle of confusion)</extracomment>
        <translation>mal so groß wie der Zerstreuungskreis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times</source>
        <extracomment>spoken for the multiplication sign after a figure: &quot;1.5 times&quot;</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>at %1, %2</source>
        <extracomment>spoken: %1 is an aperture (&quot;f/8.0&quot;), %2 the Airy disc&apos;s line in words</extracomment>
        <translation>bei %1, %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>focus at %1, aperture %2, near %3, far %4</source>
        <extracomment>spoken: the focus distance, the f-number, the near and the far limit, in words</extracomment>
        <translation>Fokus auf %1, Blende %2, nah %3, fern %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>shot</source>
        <extracomment>one picture of a focus stack, spoken after its number: &quot;1 shot&quot;</extracomment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shots</source>
        <translation>Aufnahmen</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <location filename="../src/engine/UserFiles.cpp" line="+30"/>
        <source>it holds %1, and %2 holds at most %3</source>
        <extracomment>why a file cannot be read: %1 and %3 are sizes (&quot;2.1 MB&quot;), %2 the kind of file (&quot;a profile&quot;)</extracomment>
        <translation>sie ist %1 groß, und %2 darf höchstens %3 groß sein</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+30"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>“%1” could not be saved: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be saved (&quot;it is a folder&quot;)</extracomment>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>Viewfinder</name>
    <message>
        <location filename="../src/viewfinder/Viewfinder.cpp" line="+78"/>
        <source>Error Camera Eyes</source>
        <extracomment>The viewfinder&apos;s preview could not be drawn (no memory for its picture)</extracomment>
        <translation>Fehler im Sucher</translation>
    </message>
</context>
<context>
    <name>tavlor::ChartView</name>
    <message>
        <location filename="../src/documents/DocumentWindows.cpp" line="+36"/>
        <source>Depth-of-field chart</source>
        <translation>Schärfentiefe-Diagramm</translation>
    </message>
</context>
<context>
    <name>tavlor::CloseUpWindow</name>
    <message>
        <location filename="../src/dialogs/CloseUpWindow.cpp" line="+37"/>
        <source>dioptres</source>
        <translation>Dioptrien</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>\1 to \2</source>
        <extracomment>Spoken: a magnification &quot;1:2&quot; said as &quot;1 to 2&quot;; <byte value="x1"/> and <byte value="x2"/> are the figures</extracomment>
        <translation>\1 zu \2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>\1 inches)</source>
        <extracomment>Spoken: a figure in inches between brackets, &quot;(0.0567 in)&quot; said with the unit&apos;s word; <byte value="x1"/> is the figure</extracomment>
        <translation>\1 Zoll)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close-up</source>
        <translation>Makro</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Magnification</source>
        <translation>Abbildungsmaßstab</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+21"/>
        <location line="+7"/>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Lens and accessories</source>
        <translation>Objektiv und Zubehör</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the accessories&apos; magnification</source>
        <translation>Abbildungsmaßstab des Zubehörs übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply the teleconverter</source>
        <translation>Telekonverter anwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At this magnification</source>
        <translation>Bei diesem Abbildungsmaßstab</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Focus rail</source>
        <translation>Einstellschlitten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>From the depth to the aperture</source>
        <translation>Von der Schärfentiefe zur Blende</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The field width needs a format whose sides are known.</source>
        <translation>Die Feldbreite braucht ein Format mit bekannten Seitenlängen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The field width must be at least %1 mm, the field at 20:1.</source>
        <translation>Die Feldbreite muss mindestens %1 mm betragen, das Feld bei 20:1.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The focal length of a built-in lens cannot change: only the aperture was set, to f/%1.</source>
        <translation>Die Brennweite eines eingebauten Objektivs lässt sich nicht ändern: nur die Blende wurde eingestellt, auf f/%1.</translation>
    </message>
</context>
<context>
    <name>tavlor::CompareWindow</name>
    <message>
        <location filename="../src/dialogs/CompareWindow.cpp" line="+35"/>
        <source>Hyperfocal distance</source>
        <translation>Hyperfokale Distanz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near limit</source>
        <translation>Nahgrenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far limit</source>
        <translation>Ferngrenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field</source>
        <translation>Schärfentiefe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In front of the subject</source>
        <translation>Vor dem Motiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Behind the subject</source>
        <translation>Hinter dem Motiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background blur</source>
        <translation>Hintergrundunschärfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field at the subject</source>
        <translation>Bildfeld am Motiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal angle of view</source>
        <translation>Horizontaler Bildwinkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24x36 equivalent focal length</source>
        <translation>Kleinbildäquivalente Brennweite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equivalent f-number</source>
        <translation>Äquivalente Blendenzahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focus distance</source>
        <translation>Einstellentfernung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CoC</source>
        <translation>Zerstreuungskreis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The format&apos;s</source>
        <translation>Der des Formats</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>One pixel</source>
        <translation>Ein Pixel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.5 pixels</source>
        <translation>1,5 Pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A&apos;s CoC</source>
        <translation>Der von A</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>lower</source>
        <extracomment>Whether a caption&apos;s first letter is made small inside an accessible name such as &quot;A near limit&quot;: &quot;lower&quot; where the language does so, &quot;keep&quot; where nouns keep their capital (German).</extracomment>
        <translation>keep</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A %1</source>
        <translation>%1 von A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B %1</source>
        <translation>%1 von B</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>B&apos;s focal length must be whole millimetres from %1 to %2, or a zoom range such as 24-70.</source>
        <translation>Die Brennweite von B muss in ganzen Millimetern von %1 bis %2 angegeben werden oder als Zoombereich wie 24-70.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setups</source>
        <translation>Konfigurationen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A: the main window</source>
        <translation>A: das Hauptfenster</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+82"/>
        <source>%1:</source>
        <extracomment>A caption before its box or value</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>B camera</source>
        <translation>Kamera von B</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>B focal length</source>
        <translation>Brennweite von B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>B focal length within the zoom range, in millimetres</source>
        <translation>Brennweite von B im Zoombereich, in Millimetern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>B aperture</source>
        <translation>Blende von B</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+348"/>
        <source>f-number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <location line="-345"/>
        <source>B focus distance</source>
        <translation>Einstellentfernung von B</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>B CoC</source>
        <translation>Zerstreuungskreis von B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>B CoC in force</source>
        <translation>Geltender Zerstreuungskreis von B</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Background at:</source>
        <translation>Hintergrund bei:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background distance</source>
        <translation>Hintergrundentfernung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Figures</source>
        <translation>Werte</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+325"/>
        <source>Same depth of field</source>
        <translation>Gleiche Schärfentiefe</translation>
    </message>
    <message>
        <location line="-324"/>
        <location line="+333"/>
        <source>Same background blur</source>
        <translation>Gleiche Hintergrundunschärfe</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+340"/>
        <source>Same framing</source>
        <translation>Gleicher Bildausschnitt</translation>
    </message>
    <message>
        <location line="-339"/>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>B&apos;s aperture must be an f-number above 0 and up to 256.</source>
        <translation>Die Blende von B muss eine Blendenzahl über 0 und bis 256 sein.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>B&apos;s focus distance</source>
        <extracomment>Named in a message about a faulty entry: &quot;B&apos;s focus distance must be ...&quot;</extracomment>
        <translation>die Einstellentfernung von B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the background distance</source>
        <extracomment>Named in a message about a faulty entry: &quot;the background distance must be ...&quot;</extracomment>
        <translation>die Hintergrundentfernung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>in feet</source>
        <translation>in Fuß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in metres</source>
        <translation>in Metern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> degrees</source>
        <extracomment>Spoken in place of the degree sign, after a figure</extracomment>
        <translation> Grad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>about </source>
        <extracomment>Spoken in place of the sign ±, before a figure</extracomment>
        <translation>etwa </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in millimetres, or a zoom range</source>
        <translation>in Millimetern oder als Zoombereich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1; empty, inf or ∞ for infinity</source>
        <extracomment>%1 is the unit, &quot;in metres&quot; or &quot;in feet&quot;; &quot;inf&quot; is typed as it is written here</extracomment>
        <translation>%1; leer, inf oder ∞ für unendlich</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: %2</source>
        <extracomment>What a button matched, and what it set: &quot;Same framing: B focus distance 4.2 m&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. %2</source>
        <extracomment>What was set, then why the setting is no lens&apos;s or no main window&apos;s</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, marked: %2</source>
        <extracomment>Spoken: what was set, then why the setting is no lens&apos;s or no main window&apos;s</extracomment>
        <translation>%1, markiert: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+9"/>
        <source>B aperture %1</source>
        <translation>Blende von B %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>B focus distance %1</source>
        <translation>Einstellentfernung von B %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Swapped: A is now %1, B %2.</source>
        <extracomment>%1 and %2 are camera names</extracomment>
        <translation>Getauscht: A ist jetzt %1, B %2.</translation>
    </message>
</context>
<context>
    <name>tavlor::DofChartWindow</name>
    <message>
        <location filename="../src/documents/DocumentWindows.cpp" line="+84"/>
        <source>Depth-of-field chart</source>
        <translation>Schärfentiefe-Diagramm</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>One stop down</source>
        <extracomment>Also draws the curves of the aperture one stop closed down.</extracomment>
        <translation>Eine Blende abgeblendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two stops down</source>
        <extracomment>Also draws the curves of the aperture two stops closed down.</extracomment>
        <translation>Zwei Blenden abgeblendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export PNG...</source>
        <translation>Als PNG exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export SVG...</source>
        <translation>Als SVG exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export PDF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export the chart as %1</source>
        <extracomment>The file dialog&apos;s title; %1 is the format: PNG, SVG or PDF.</extracomment>
        <translation>Diagramm als %1 exportieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tavlor::HyperfocalTableWindow</name>
    <message>
        <location line="+14"/>
        <location line="+8"/>
        <source>Hyperfocal table</source>
        <translation>Hyperfokaltabelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export PDF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>hyperfocal %1, near %2</source>
        <extracomment>Spoken for a cell of the table: its hyperfocal distance and the near limit when focused there, in words (&quot;hyperfocal 20 metres, near 10 metres&quot;).</extracomment>
        <translation>hyperfokale Distanz %1, Nahpunkt %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export the table as PDF</source>
        <translation>Tabelle als PDF exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export the table as CSV</source>
        <translation>Tabelle als CSV exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
</context>
<context>
    <name>tavlor::MainWindow</name>
    <message>
        <location filename="../src/mainwindow/MainWindow.cpp" line="+142"/>
        <location line="+380"/>
        <location line="+146"/>
        <source>Aperture</source>
        <extracomment>The heading above the aperture box and dial.</extracomment>
        <translation>Blende</translation>
    </message>
    <message>
        <location line="-166"/>
        <source>Camera panel</source>
        <translation>Kamerafeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera panel, page 1</source>
        <translation>Kamerafeld, Seite 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera panel, page 2</source>
        <translation>Kamerafeld, Seite 2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zeiss formula</source>
        <translation>Zeiss-Formel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CoC :</source>
        <extracomment>The caption before the circle of confusion&apos;s value, in a box 40 pixels wide.</extracomment>
        <translation>Z-Kreis:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Informations</source>
        <extracomment>The heading of the camera panel&apos;s first page.</extracomment>
        <translation>Informationen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Focal</source>
        <extracomment>The heading above the focal-length box: short for focal length.</extracomment>
        <translation>Brennw.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Camera or Sensor Type</source>
        <extracomment>The heading above the camera menu.</extracomment>
        <translation>Kamera oder Sensortyp</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+86"/>
        <source>DoF coloured</source>
        <extracomment>A switch of the scene: the depth of field drawn in colour.</extracomment>
        <translation>Schärfe farbig</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+84"/>
        <source>3D effect</source>
        <extracomment>A switch of the scene: the subjects drawn in perspective.</extracomment>
        <translation>3D-Effekt</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+82"/>
        <source>Background</source>
        <extracomment>A switch of the scene: the landscape drawn behind the subjects.</extracomment>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+80"/>
        <source>Realtime Blur</source>
        <extracomment>A switch of the scene: the subjects out of focus blurred as the focus moves.</extracomment>
        <translation>Live-Unschärfe</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Gradient effect</source>
        <extracomment>A switch of the scene: the blur growing gradually with the distance from the focus.</extracomment>
        <translation>Verlaufseffekt</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Depth of field :</source>
        <extracomment>The caption before the depth of field&apos;s value.</extracomment>
        <translation>Schärfentiefe:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End Focus :</source>
        <extracomment>The caption before the far limit of sharpness.</extracomment>
        <translation>Fernpunkt:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Focus point :</source>
        <extracomment>The caption before the focus distance.</extracomment>
        <translation>Fokusentfernung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focus point</source>
        <translation>Fokusentfernung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Focus :</source>
        <extracomment>The caption before the near limit of sharpness.</extracomment>
        <translation>Nahpunkt:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hyperfocal distance :</source>
        <translation>Hyperfokale Distanz:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tavlor panel</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>Tavlor-Bedienfeld</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Camera or sensor type</source>
        <translation>Kamera oder Sensortyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focal length within the zoom range, in millimetres</source>
        <translation>Brennweite im Zoombereich, in Millimetern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aperture dial</source>
        <translation>Blendenring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance ruler</source>
        <translation>Entfernungsskala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viewfinder</source>
        <translation>Sucher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera picture</source>
        <translation>Kamerabild</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>in millimetres</source>
        <translation>in Millimetern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>f-number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hyperfocal distance</source>
        <translation>Hyperfokale Distanz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near limit of sharpness</source>
        <translation>Nahpunkt der Schärfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focus distance</source>
        <translation>Fokusentfernung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far limit of sharpness</source>
        <translation>Fernpunkt der Schärfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field</source>
        <translation>Schärfentiefe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth in front of the subject</source>
        <translation>Schärfentiefe vor dem Motiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth behind the subject</source>
        <translation>Schärfentiefe hinter dem Motiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Angles of view</source>
        <translation>Bildwinkel</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Crop factor</source>
        <translation>Crop-Faktor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24x36 equivalent focal length</source>
        <translation>Äquivalente Brennweite 24x36</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle of confusion</source>
        <translation>Zerstreuungskreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera information</source>
        <translation>Kamerainformationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Real frame</source>
        <translation>Tatsächlicher Bildausschnitt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focal length in the range</source>
        <translation>Brennweite im Bereich</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>page %1 of %2</source>
        <extracomment>Said of the camera panel&apos;s paging buttons: which page it shows, of how many.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>focus %1</source>
        <extracomment>Spoken: the focus distance, in words (&quot;focus 3 metres&quot;).</extracomment>
        <translation>Fokus %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, near %2, far %3, depth %4</source>
        <extracomment>Spoken after a change: %1 what the control set, then the near and far limits of sharpness and the depth of field, in words.</extracomment>
        <translation>%1, Nahpunkt %2, Fernpunkt %3, Schärfentiefe %4</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Do you want really to quit ?</source>
        <translation>Möchten Sie Tavlor wirklich beenden?</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Focus distance in feet</source>
        <translation>Fokusentfernung in Fuß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Focus distance in metres</source>
        <translation>Fokusentfernung in Metern</translation>
    </message>
</context>
<context>
    <name>tavlor::MenuBar1</name>
    <message>
        <location filename="../src/dialogs/MenuBar1.cpp" line="+99"/>
        <source>&amp;Fichier</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Donate...</source>
        <translation>Spenden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open configuration...</source>
        <translation>Konfiguration öffnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open photo...</source>
        <translation>Foto öffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save configuration...</source>
        <translation>Konfiguration speichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print configuration...</source>
        <translation>Konfiguration drucken...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edition</source>
        <extracomment>The Edit menu</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Annuler</source>
        <extracomment>Edit menu: undo the last change of the text field</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couper</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copier</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Effacer</source>
        <extracomment>Edit menu: delete the selected text</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tout Sélectionner</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tools</source>
        <extracomment>The Tools menu</extracomment>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to hyperfocal</source>
        <translation>Auf hyperfokale Distanz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set distance...</source>
        <translation>Entfernung eingeben...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CoC Mode</source>
        <translation>Zerstreuungskreis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CoC calculator...</source>
        <translation>Zerstreuungskreis berechnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distances in feet</source>
        <translation>Entfernungen in Fuß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planner...</source>
        <translation>Planer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close-up...</source>
        <translation>Makro...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare...</source>
        <translation>Vergleichen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Depth-of-field chart...</source>
        <translation>Schärfentiefe-Diagramm...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperfocal table...</source>
        <translation>Tabelle der hyperfokalen Distanzen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>tavlor::PhotoWindow</name>
    <message>
        <location filename="../src/dialogs/PhotoWindow.cpp" line="+41"/>
        <source>%1: %2, from %3</source>
        <extracomment>%1 is a caption (&quot;Aperture&quot;), %2 its value, %3 where in the photo it was read</extracomment>
        <translation>%1: %2, Quelle: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <extracomment>%1 is a caption (&quot;Aperture&quot;), %2 why the photo has no value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2, in %3</source>
        <extracomment>%1 is a caption (&quot;Aperture&quot;), %2 why the photo has no value, %3 where in the photo it was looked for</extracomment>
        <translation>%1: %2, gesucht in: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Focus distance: between %1 and %2, from %3</source>
        <extracomment>%3 is where in the photo the distances were read</extracomment>
        <translation>Einstellentfernung: zwischen %1 und %2, Quelle: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focus distance</source>
        <translation>Einstellentfernung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sensor: %1 x %2 mm, from %3</source>
        <translation>Sensor: %1 x %2 mm, Quelle: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” could not be opened as a photo: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read</extracomment>
        <translation>„%1“ konnte nicht als Foto geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>“%1”: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what could not be applied from it</extracomment>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+126"/>
        <source>Camera: %1</source>
        <translation>Kamera: %1</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Camera: left as it was</source>
        <translation>Kamera: unverändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focal length: not recorded, left as it was</source>
        <translation>Brennweite: nicht aufgezeichnet, unverändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focal length: %1 mm, within the zoom&apos;s range</source>
        <translation>Brennweite: %1 mm, im Zoombereich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focal length: %1 mm</source>
        <translation>Brennweite: %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focal length: the camera&apos;s built-in lens is kept</source>
        <translation>Brennweite: das eingebaute Objektiv der Kamera bleibt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aperture: f/%1</source>
        <translation>Blende: f/%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aperture: not recorded, left as it was</source>
        <translation>Blende: nicht aufgezeichnet, unverändert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Focus distance: %1, the nearest the slider reaches to %2</source>
        <translation>Einstellentfernung: %1, so nah an %2, wie der Regler reicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The focus distance of %1 lies beyond the slider&apos;s reach: %2 is used.</source>
        <translation>Die Einstellentfernung von %1 liegt außerhalb der Reichweite des Reglers: %2 wird verwendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Focus distance: %1</source>
        <translation>Einstellentfernung: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focus distance: not recorded, the focus was left where it was</source>
        <translation>Einstellentfernung: nicht aufgezeichnet, der Fokus bleibt, wo er war</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Read from the photo</source>
        <translation>Aus dem Foto gelesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Applied to the main window</source>
        <translation>Auf das Hauptfenster angewendet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open another photo...</source>
        <translation>Anderes Foto öffnen...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Photo: %1</source>
        <extracomment>A window&apos;s title; %1 is the photo&apos;s file name</extracomment>
        <translation>Foto: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture of %1</source>
        <translation>Bild von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera: not recorded</source>
        <translation>Kamera: nicht aufgezeichnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lens: not recorded</source>
        <translation>Objektiv: nicht aufgezeichnet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lens: %1</source>
        <translation>Objektiv: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>35 mm equivalent</source>
        <translation>Kleinbildäquivalent</translation>
    </message>
</context>
<context>
    <name>tavlor::Planner</name>
    <message>
        <location filename="../src/dialogs/Planner.cpp" line="+39"/>
        <source>in millimetres, or a size from the list</source>
        <translation>in Millimetern oder ein Format aus der Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in millimetres, or its diagonal</source>
        <translation>in Millimetern oder seine Diagonale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line pairs per mm at 25 cm</source>
        <translation>Linienpaare pro mm auf 25 cm</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Diffraction</source>
        <translation>Beugung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From the limits to the settings</source>
        <translation>Von den Grenzen zu den Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+13"/>
        <location line="+2"/>
        <location line="+24"/>
        <location line="+13"/>
        <location line="+2"/>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blur in numbers</source>
        <translation>Unschärfe in Zahlen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Circle of confusion for a print</source>
        <translation>Zerstreuungskreis für einen Abzug</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print long side</source>
        <translation>Lange Seite des Abzugs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viewing distance</source>
        <translation>Betrachtungsabstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyesight</source>
        <translation>Sehschärfe</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Use this CoC</source>
        <translation>Diesen Zerstreuungskreis verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focus stacking</source>
        <translation>Fokus-Stacking</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Focus stacking plan</source>
        <translation>Fokus-Stacking-Plan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>in feet</source>
        <translation>in Fuß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in metres</source>
        <translation>in Metern</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; empty, inf or ∞ for infinity</source>
        <extracomment>%1 is the unit, &quot;in metres&quot; or &quot;in feet&quot;; &quot;inf&quot; is typed as it is written here</extracomment>
        <translation>%1; leer, inf oder ∞ für unendlich</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Nothing to apply: %1</source>
        <extracomment>%1 is why the limits give no settings</extracomment>
        <translation>Nichts anzuwenden: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The focus distance %1 lies outside the distance slider&apos;s range, %2 to %3: nothing was changed.</source>
        <translation>Die Einstellentfernung %1 liegt außerhalb des Bereichs des Entfernungsreglers, %2 bis %3: nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>tavlor::PopUpCOC</name>
    <message>
        <location filename="../src/dialogs/PopUpCOC.cpp" line="+57"/>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the frame&apos;s %1.</source>
        <translation>Geben Sie die %1 des Formats ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 must be a size above 0 mm.</source>
        <translation>Die %1 muss größer als 0 mm sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 is too large.</source>
        <translation>Die %1 ist zu groß.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This frame is too large to give a CoC.</source>
        <translation>Dieses Format ist zu groß für einen Zerstreuungskreis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This frame is too small to give a CoC.</source>
        <translation>Dieses Format ist zu klein für einen Zerstreuungskreis.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter sensor or area film size to get a Circle Of Confusion (CoC) value :</source>
        <translation>Geben Sie die Sensor- oder Filmgröße ein, um den Zerstreuungskreis (CoC) zu erhalten:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Height</source>
        <extracomment>The caption above the frame&apos;s height, in a narrow box</extracomment>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <extracomment>The caption above the frame&apos;s width, in a narrow box</extracomment>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CoC calculator</source>
        <translation>Zerstreuungskreis-Rechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height in millimetres</source>
        <translation>Höhe in Millimetern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width in millimetres</source>
        <translation>Breite in Millimetern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle of confusion in millimetres</source>
        <translation>Zerstreuungskreis in Millimetern</translation>
    </message>
</context>
<context>
    <name>tavlor::PopUpFocal</name>
    <message>
        <location filename="../src/dialogs/PopUpFocal.cpp" line="+81"/>
        <source>Set distance</source>
        <translation>Entfernung eingeben</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Focus distance in feet</source>
        <translation>Einstellentfernung in Fuß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Focus distance in metres</source>
        <translation>Einstellentfernung in Metern</translation>
    </message>
</context>
<context>
    <name>tavlor::SplashWindow</name>
    <message>
        <location filename="../src/dialogs/SplashWindow.cpp" line="+72"/>
        <source>The Tavlor developers and contributors</source>
        <extracomment>The copyright line of the About window, after the sign ©</extracomment>
        <translation>Die Tavlor-Entwickler und -Mitwirkenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About Tavlor</source>
        <translation>Über Tavlor</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Tavlor, depth of field calculator, %1</source>
        <extracomment>%1 is the version, &quot;v. 1.0.2b3&quot;</extracomment>
        <translation>Tavlor, Schärfentiefe-Rechner, %1</translation>
    </message>
</context>
<context>
    <name>tavlor::ToolbarPrefs</name>
    <message>
        <location filename="../src/dialogs/WindowPrefs.cpp" line="+43"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
</context>
<context>
    <name>tavlor::WindowPaypal</name>
    <message>
        <location filename="../src/dialogs/WindowPaypal.cpp" line="+53"/>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+25"/>
        <source>Donate...</source>
        <translation>Spenden...</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you wish to help me to support that project,</source>
        <translation>Wenn Sie mir helfen möchten, dieses Projekt zu unterstützen,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>please make a donate. A small one... Just a small one...</source>
        <translation>dann spenden Sie bitte. Etwas Kleines... Nur etwas Kleines...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And I &apos;ll send you a BIG kiss ! Yes, a BIG one !</source>
        <translation>Und ich schicke Ihnen einen DICKEN Kuss! Ja, einen DICKEN!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(small donate for a big kiss !)</source>
        <translation>(kleine Spende für einen dicken Kuss!)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thanks a lot ;)</source>
        <translation>Vielen Dank ;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--- Paiement by Paypal account / CB / etc... ---</source>
        <translation>--- Zahlung per Paypal-Konto / Kreditkarte / usw. ---</translation>
    </message>
</context>
<context>
    <name>tavlor::WindowPrefs</name>
    <message>
        <location filename="../src/dialogs/WindowPrefs.cpp" line="+19"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce Visual effects (faster)</source>
        <translation>Visuelle Effekte reduzieren (schneller)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select new picture</source>
        <translation>Neues Bild auswählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default CoC Calculation</source>
        <translation>Standard-Zerstreuungskreis</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
</TS>
