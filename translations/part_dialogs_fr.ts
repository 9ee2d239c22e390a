<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Shaping</name>
    <message>
        <location filename="../src/dialogs/Shaping.h" line="+32"/>
        <source>Requires Mac OS X!</source>
        <translation>Nécessite Mac OS X !</translation>
    </message>
</context>
<context>
    <name>tavlor::CloseUpWindow</name>
    <message>
        <location filename="../src/dialogs/CloseUpWindow.cpp" line="+33"/>
        <location line="+8"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>dioptres</source>
        <translation>dioptries</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>\1 to \2</source>
        <extracomment>Spoken: a magnification &quot;1:2&quot; said as &quot;1 to 2&quot;; <byte value="x1"/> and <byte value="x2"/> are the figures</extracomment>
        <translation>\1 pour \2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>\1 inches)</source>
        <extracomment>Spoken: a figure in inches between brackets, &quot;(0.0567 in)&quot; said with the unit&apos;s word; <byte value="x1"/> is the figure</extracomment>
        <translation>\1 pouces)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close-up</source>
        <translation>Macro</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Magnification</source>
        <translation>Grandissement</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+21"/>
        <location line="+7"/>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Lens and accessories</source>
        <translation>Objectif et accessoires</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the accessories&apos; magnification</source>
        <translation>Utiliser le grandissement des accessoires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply the teleconverter</source>
        <translation>Appliquer le multiplicateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At this magnification</source>
        <translation>À ce grandissement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Focus rail</source>
        <translation>Rail de mise au point</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>From the depth to the aperture</source>
        <translation>De la profondeur à l&apos;ouverture</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The field width needs a format whose sides are known.</source>
        <translation>La largeur du champ demande un format dont les côtés sont connus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The field width must be at least %1 mm, the field at 20:1.</source>
        <translation>La largeur du champ doit être d&apos;au moins %1 mm, le champ à 20:1.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The focal length of a built-in lens cannot change: only the aperture was set, to f/%1.</source>
        <translation>La focale d&apos;un objectif intégré ne peut pas changer : seule l&apos;ouverture a été réglée, à f/%1.</translation>
    </message>
</context>
<context>
    <name>tavlor::CompareWindow</name>
    <message>
        <location filename="../src/dialogs/CompareWindow.cpp" line="+35"/>
        <source>Hyperfocal distance</source>
        <translation>Distance hyperfocale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near limit</source>
        <translation>Limite proche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far limit</source>
        <translation>Limite éloignée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field</source>
        <translation>Profondeur de champ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In front of the subject</source>
        <translation>Devant le sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Behind the subject</source>
        <translation>Derrière le sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background blur</source>
        <translation>Flou d&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field at the subject</source>
        <translation>Champ au niveau du sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal angle of view</source>
        <translation>Angle de champ horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24x36 equivalent focal length</source>
        <translation>Focale équivalente 24x36</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equivalent f-number</source>
        <translation>Ouverture équivalente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Focal length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focus distance</source>
        <translation>Distance de mise au point</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CoC</source>
        <translation>Cercle de confusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The format&apos;s</source>
        <translation>Celui du format</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>One pixel</source>
        <translation>Un pixel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.5 pixels</source>
        <translation>1,5 pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A&apos;s CoC</source>
        <translation>Celui de A</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>lower</source>
        <extracomment>Whether a caption&apos;s first letter is made small inside an accessible name such as &quot;A near limit&quot;: &quot;lower&quot; where the language does so, &quot;keep&quot; where nouns keep their capital (German).</extracomment>
        <translation>lower</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A %1</source>
        <translation>%1 de A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B %1</source>
        <translation>%1 de B</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>B&apos;s focal length must be whole millimetres from %1 to %2, or a zoom range such as 24-70.</source>
        <translation>La focale de B doit être un nombre entier de millimètres de %1 à %2, ou une plage de zoom comme 24-70.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setups</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A: the main window</source>
        <translation>A : la fenêtre principale</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+82"/>
        <source>%1:</source>
        <extracomment>A caption before its box or value</extracomment>
        <translation>%1 :</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>B camera</source>
        <translation>Appareil de B</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>B focal length</source>
        <translation>Focale de B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>B focal length within the zoom range, in millimetres</source>
        <translation>Focale de B dans la plage du zoom, en millimètres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>B aperture</source>
        <translation>Ouverture de B</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+348"/>
        <source>f-number</source>
        <translation>nombre d&apos;ouverture</translation>
    </message>
    <message>
        <location line="-345"/>
        <source>B focus distance</source>
        <translation>Distance de mise au point de B</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>B CoC</source>
        <translation>Cercle de confusion de B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>B CoC in force</source>
        <translation>Cercle de confusion appliqué à B</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Background at:</source>
        <translation>Arrière-plan à :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background distance</source>
        <translation>Distance de l&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Figures</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+325"/>
        <source>Same depth of field</source>
        <translation>Même profondeur de champ</translation>
    </message>
    <message>
        <location line="-324"/>
        <location line="+333"/>
        <source>Same background blur</source>
        <translation>Même flou d&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="-332"/>
        <location line="+340"/>
        <source>Same framing</source>
        <translation>Même cadrage</translation>
    </message>
    <message>
        <location line="-339"/>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>B&apos;s aperture must be an f-number above 0 and up to 256.</source>
        <translation>L&apos;ouverture de B doit être un nombre d&apos;ouverture supérieur à 0 et d&apos;au plus 256.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>B&apos;s focus distance</source>
        <extracomment>Named in a message about a faulty entry: &quot;B&apos;s focus distance must be ...&quot;</extracomment>
        <translation>la distance de mise au point de B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the background distance</source>
        <extracomment>Named in a message about a faulty entry: &quot;the background distance must be ...&quot;</extracomment>
        <translation>la distance de l&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>in feet</source>
        <translation>en pieds</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in metres</source>
        <translation>en mètres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> degrees</source>
        <extracomment>Spoken in place of the degree sign, after a figure</extracomment>
        <translation> degrés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>about </source>
        <extracomment>Spoken in place of the sign ±, before a figure</extracomment>
        <translation>environ </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in millimetres, or a zoom range</source>
        <translation>en millimètres, ou une plage de zoom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1; empty, inf or ∞ for infinity</source>
        <extracomment>%1 is the unit, &quot;in metres&quot; or &quot;in feet&quot;; &quot;inf&quot; is typed as it is written here</extracomment>
        <translation>%1 ; vide, inf ou ∞ pour l&apos;infini</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: %2</source>
        <extracomment>What a button matched, and what it set: &quot;Same framing: B focus distance 4.2 m&quot;</extracomment>
        <translation>%1 : %2</translation>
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
        <translation>%1, signalé : %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+9"/>
        <source>B aperture %1</source>
        <translation>ouverture de B à %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>B focus distance %1</source>
        <translation>distance de mise au point de B à %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Swapped: A is now %1, B %2.</source>
        <extracomment>%1 and %2 are camera names</extracomment>
        <translation>Échangés : A est maintenant %1, B %2.</translation>
    </message>
</context>
<context>
    <name>tavlor::MenuBar1</name>
    <message>
        <location filename="../src/dialogs/MenuBar1.cpp" line="+99"/>
        <source>&amp;Fichier</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Donate...</source>
        <translation>Faire un don...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open configuration...</source>
        <translation>Ouvrir une configuration...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open photo...</source>
        <translation>Ouvrir une photo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save configuration...</source>
        <translation>Enregistrer la configuration...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print configuration...</source>
        <translation>Imprimer la configuration...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quitter</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edition</source>
        <extracomment>The Edit menu</extracomment>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Annuler</source>
        <extracomment>Edit menu: undo the last change of the text field</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couper</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copier</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coller</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Effacer</source>
        <extracomment>Edit menu: delete the selected text</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tout Sélectionner</source>
        <translation>Tout Sélectionner</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tools</source>
        <extracomment>The Tools menu</extracomment>
        <translation>Outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to hyperfocal</source>
        <translation>Aller à l&apos;hyperfocale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set distance...</source>
        <translation>Régler la distance...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CoC Mode</source>
        <translation>Cercle de confusion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CoC calculator...</source>
        <translation>Calcul du cercle de confusion...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distances in feet</source>
        <translation>Distances en pieds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planner...</source>
        <translation>Planificateur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close-up...</source>
        <translation>Macro...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare...</source>
        <translation>Comparer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Depth-of-field chart...</source>
        <translation>Graphique de profondeur de champ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperfocal table...</source>
        <translation>Table des hyperfocales...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aide</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>tavlor::PhotoWindow</name>
    <message>
        <location filename="../src/dialogs/PhotoWindow.cpp" line="+42"/>
        <source>%1: %2, from %3</source>
        <extracomment>%1 is a caption (&quot;Aperture&quot;), %2 its value, %3 where in the photo it was read</extracomment>
        <translation>%1 : %2, d&apos;après %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <extracomment>%1 is a caption (&quot;Aperture&quot;), %2 why the photo has no value</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2, in %3</source>
        <extracomment>%1 is a caption (&quot;Aperture&quot;), %2 why the photo has no value, %3 where in the photo it was looked for</extracomment>
        <translation>%1 : %2, dans %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Focus distance: between %1 and %2, from %3</source>
        <extracomment>%3 is where in the photo the distances were read</extracomment>
        <translation>Distance de mise au point : entre %1 et %2, d&apos;après %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focus distance</source>
        <translation>Distance de mise au point</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sensor: %1 x %2 mm, from %3</source>
        <translation>Capteur : %1 x %2 mm, d&apos;après %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” could not be opened as a photo: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be read</extracomment>
        <translation>« %1 » n&apos;a pas pu être ouvert comme photo : %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>“%1”: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what could not be applied from it</extracomment>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+126"/>
        <source>Camera: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Camera: left as it was</source>
        <translation>Appareil : inchangé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focal length: not recorded, left as it was</source>
        <translation>Focale : non enregistrée, inchangée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focal length: %1 mm, within the zoom&apos;s range</source>
        <translation>Focale : %1 mm, dans la plage du zoom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focal length: %1 mm</source>
        <translation>Focale : %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focal length: the camera&apos;s built-in lens is kept</source>
        <translation>Focale : l&apos;objectif intégré de l&apos;appareil est conservé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aperture: f/%1</source>
        <translation>Ouverture : f/%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aperture: not recorded, left as it was</source>
        <translation>Ouverture : non enregistrée, inchangée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Focus distance: %1, the nearest the slider reaches to %2</source>
        <translation>Distance de mise au point : %1, la plus proche de %2 que le curseur atteigne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The focus distance of %1 lies beyond the slider&apos;s reach: %2 is used.</source>
        <translation>La distance de mise au point de %1 est hors de portée du curseur : %2 est utilisée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Focus distance: %1</source>
        <translation>Distance de mise au point : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focus distance: not recorded, the focus was left where it was</source>
        <translation>Distance de mise au point : non enregistrée, la mise au point est inchangée</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Read from the photo</source>
        <translation>Lu dans la photo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Applied to the main window</source>
        <translation>Appliqué à la fenêtre principale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open another photo...</source>
        <translation>Ouvrir une autre photo...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Photo: %1</source>
        <extracomment>A window&apos;s title; %1 is the photo&apos;s file name</extracomment>
        <translation>Photo : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No picture</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Picture of %1</source>
        <translation>Image de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera: not recorded</source>
        <translation>Appareil : non enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lens: not recorded</source>
        <translation>Objectif : non enregistré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lens: %1</source>
        <translation>Objectif : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Focal length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>35 mm equivalent</source>
        <translation>Équivalent 24x36</translation>
    </message>
</context>
<context>
    <name>tavlor::Planner</name>
    <message>
        <location filename="../src/dialogs/Planner.cpp" line="+39"/>
        <source>in millimetres, or a size from the list</source>
        <translation>en millimètres, ou un format de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in millimetres, or its diagonal</source>
        <translation>en millimètres, ou sa diagonale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line pairs per mm at 25 cm</source>
        <translation>paires de lignes par mm à 25 cm</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Diffraction</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From the limits to the settings</source>
        <translation>Des limites aux réglages</translation>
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
        <translation>%1 :</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blur in numbers</source>
        <translation>Le flou en chiffres</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Circle of confusion for a print</source>
        <translation>Cercle de confusion pour un tirage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print long side</source>
        <translation>Grand côté du tirage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viewing distance</source>
        <translation>Distance d&apos;observation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyesight</source>
        <translation>Acuité visuelle</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Use this CoC</source>
        <translation>Utiliser ce cercle de confusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focus stacking</source>
        <translation>Empilement de mises au point</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Focus stacking plan</source>
        <translation>Plan d&apos;empilement de mises au point</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>in feet</source>
        <translation>en pieds</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in metres</source>
        <translation>en mètres</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>metres</source>
        <translation>mètres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; empty, inf or ∞ for infinity</source>
        <extracomment>%1 is the unit, &quot;in metres&quot; or &quot;in feet&quot;; &quot;inf&quot; is typed as it is written here</extracomment>
        <translation>%1 ; vide, inf ou ∞ pour l&apos;infini</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Nothing to apply: %1</source>
        <extracomment>%1 is why the limits give no settings</extracomment>
        <translation>Rien à appliquer : %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The focus distance %1 lies outside the distance slider&apos;s range, %2 to %3: nothing was changed.</source>
        <translation>La distance de mise au point %1 est hors de la plage du curseur de distance, de %2 à %3 : rien n&apos;a été changé.</translation>
    </message>
</context>
<context>
    <name>tavlor::PopUpCOC</name>
    <message>
        <location filename="../src/dialogs/PopUpCOC.cpp" line="+57"/>
        <source>height</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>width</source>
        <translation>largeur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the frame&apos;s %1.</source>
        <translation>Entrez la %1 du format.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 must be a size above 0 mm.</source>
        <translation>La %1 doit être une taille supérieure à 0 mm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 is too large.</source>
        <translation>La %1 est trop grande.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This frame is too large to give a CoC.</source>
        <translation>Ce format est trop grand pour donner un cercle de confusion.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This frame is too small to give a CoC.</source>
        <translation>Ce format est trop petit pour donner un cercle de confusion.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter sensor or area film size to get a Circle Of Confusion (CoC) value :</source>
        <translation>Entrez la taille du capteur ou du film pour obtenir la valeur du cercle de confusion (CoC) :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Height</source>
        <extracomment>The caption above the frame&apos;s height, in a narrow box</extracomment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <extracomment>The caption above the frame&apos;s width, in a narrow box</extracomment>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CoC calculator</source>
        <translation>Calcul du cercle de confusion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height in millimetres</source>
        <translation>Hauteur en millimètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width in millimetres</source>
        <translation>Largeur en millimètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle of confusion in millimetres</source>
        <translation>Cercle de confusion en millimètres</translation>
    </message>
</context>
<context>
    <name>tavlor::PopUpFocal</name>
    <message>
        <location filename="../src/dialogs/PopUpFocal.cpp" line="+81"/>
        <source>Set distance</source>
        <translation>Régler la distance</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Focus distance in feet</source>
        <translation>Distance de mise au point en pieds</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Focus distance in metres</source>
        <translation>Distance de mise au point en mètres</translation>
    </message>
</context>
<context>
    <name>tavlor::SplashWindow</name>
    <message>
        <location filename="../src/dialogs/SplashWindow.cpp" line="+72"/>
        <source>The Tavlor developers and contributors</source>
        <extracomment>The copyright line of the About window, after the sign ©</extracomment>
        <translation>Les développeurs et contributeurs de Tavlor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About Tavlor</source>
        <translation>À propos de Tavlor</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Tavlor, depth of field calculator, %1</source>
        <extracomment>%1 is the version, &quot;v. 1.0.2b3&quot;</extracomment>
        <translation>Tavlor, calculateur de profondeur de champ, %1</translation>
    </message>
</context>
<context>
    <name>tavlor::ToolbarPrefs</name>
    <message>
        <location filename="../src/dialogs/WindowPrefs.cpp" line="+43"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cameras</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
</context>
<context>
    <name>tavlor::WindowPaypal</name>
    <message>
        <location filename="../src/dialogs/WindowPaypal.cpp" line="+53"/>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+25"/>
        <source>Donate...</source>
        <translation>Faire un don...</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If you wish to help me to support that project,</source>
        <translation>Si vous souhaitez m&apos;aider à soutenir ce projet,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>please make a donate. A small one... Just a small one...</source>
        <translation>faites un don. Un petit... Juste un petit...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And I &apos;ll send you a BIG kiss ! Yes, a BIG one !</source>
        <translation>Et je vous enverrai un GROS bisou ! Oui, un GROS !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(small donate for a big kiss !)</source>
        <translation>(petit don pour un gros bisou !)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thanks a lot ;)</source>
        <translation>Merci beaucoup ;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--- Paiement by Paypal account / CB / etc... ---</source>
        <translation>--- Paiement par compte Paypal / CB / etc... ---</translation>
    </message>
</context>
<context>
    <name>tavlor::WindowPrefs</name>
    <message>
        <location filename="../src/dialogs/WindowPrefs.cpp" line="+19"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce Visual effects (faster)</source>
        <translation>Réduire les effets visuels (plus rapide)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select new picture</source>
        <translation>Sélectionner la nouvelle image</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default CoC Calculation</source>
        <translation>Cercle de confusion par défaut</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
</TS>
