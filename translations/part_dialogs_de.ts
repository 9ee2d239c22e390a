<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Shaping</name>
    <message>
        <location filename="../src/dialogs/Shaping.h" line="+32"/>
        <source>Requires Mac OS X!</source>
        <translation>Erfordert Mac OS X!</translation>
    </message>
</context>
<context>
    <name>tavlor::CloseUpWindow</name>
    <message>
        <location filename="../src/dialogs/CloseUpWindow.cpp" line="+33"/>
        <location line="+8"/>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>dioptres</source>
        <translation>Dioptrien</translation>
    </message>
    <message>
        <location line="+27"/>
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
        <location filename="../src/dialogs/PhotoWindow.cpp" line="+42"/>
        <source>%1: %2, from %3</source>
        <extracomment>%1 is a caption (&quot;Aperture&quot;), %2 its value, %3 where in the photo it was read</extracomment>
        <translation>%1: %2, Quelle: %3</translation>
    </message>
    <message>
        <location line="+9"/>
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
