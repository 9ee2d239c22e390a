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
        <location line="+88"/>
        <source>Enter %1.</source>
        <translation>Bitte einen Wert für „%1“ eingeben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <extracomment>typed in the teleconverter box for no teleconverter</extracomment>
        <translation>keiner</translation>
    </message>
    <message>
        <location line="+9"/>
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
</TS>
