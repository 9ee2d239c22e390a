<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Calculation</name>
    <message>
        <location filename="../src/engine/Calculation.cpp" line="+140"/>
        <source>Crop Factor : x%1</source>
        <extracomment>%1 is the crop factor, &quot;1.5&quot;; a screen reader drops the caption before the colon (letters and dots only)</extracomment>
        <translation>Facteur de recadrage : x%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Equ.: %1</source>
        <extracomment>short for the 35 mm equivalent focal length; %1 is &quot;±50mm&quot;</extracomment>
        <translation>Éq. : %1</translation>
    </message>
</context>
<context>
    <name>CameraSelection</name>
    <message>
        <location filename="../src/profiles/CameraSelection.cpp" line="+110"/>
        <source>Model : %1</source>
        <extracomment>The camera&apos;s name in the camera panel</extracomment>
        <translation>Modèle : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format : %1 x %2 mm</source>
        <extracomment>The sensor&apos;s sides in the camera panel</extracomment>
        <translation>Format : %1 x %2 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pixels Size : %1</source>
        <extracomment>The number of pixels in the camera panel: &quot;24.00MP&quot;, or &quot;--&quot; when the profile gives none</extracomment>
        <translation>Nombre de pixels : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Definition : %1</source>
        <extracomment>The image&apos;s size in pixels in the camera panel (&quot;6000 x 4000 pixels&quot;), or &quot;--&quot;</extracomment>
        <translation>Définition : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photosites : %1</source>
        <extracomment>The pitch of the sensor&apos;s photosites in the camera panel (&quot;3.92µm ≈ 3.92µm&quot;), or &quot;--&quot;</extracomment>
        <translation>Photosites : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>CloseUp</name>
    <message>
        <location filename="../src/engine/CloseUp.cpp" line="+23"/>
        <source>%1: %2</source>
        <extracomment>a caption and its value, &quot;Step: 0.12 mm&quot;; keep &quot;: &quot; (a space may come before the colon)</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Magnification</source>
        <translation>Grandissement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the magnification</source>
        <translation>le grandissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a ratio: 1:2, 1/2, 0.5 or 0.5x</source>
        <translation>un rapport : 1:2, 1/2, 0,5 ou 0,5x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field width</source>
        <translation>Largeur du champ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the field width</source>
        <translation>la largeur du champ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>millimetres</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Pupil magnification</source>
        <translation>Grandissement pupillaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the pupil magnification</source>
        <translation>le grandissement pupillaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exit pupil over entrance pupil</source>
        <translation>pupille de sortie sur pupille d&apos;entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teleconverter</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the teleconverter</source>
        <translation>le multiplicateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a factor: none, 1.4 or 2</source>
        <translation>un facteur : aucun, 1,4 ou 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extension tube</source>
        <translation>Bague allonge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the extension tube</source>
        <translation>la bague allonge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close-up lens</source>
        <translation>Bonnette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the close-up lens</source>
        <translation>la bonnette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dioptres</source>
        <translation>dioptries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject depth</source>
        <translation>Profondeur du sujet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the subject depth</source>
        <translation>la profondeur du sujet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overlap</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the overlap</source>
        <translation>le recouvrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth wanted</source>
        <translation>Profondeur souhaitée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the depth wanted</source>
        <translation>la profondeur souhaitée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>millimetres; empty for none</source>
        <translation>millimètres ; vide pour aucune</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>above 0 and at most 20:1</source>
        <translation>plus de 0 et au plus 20:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>above %1 and at most %2</source>
        <translation>plus de %1 et au plus %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>between %1 and %2</source>
        <translation>entre %1 et %2</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Enter %1.</source>
        <translation>Saisissez %1.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>none</source>
        <extracomment>shown and typed in the teleconverter box for no teleconverter</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The magnification is not a number: write it as 1:2, 1/2, 0.5 or 0.5x.</source>
        <translation>Le grandissement n&apos;est pas un nombre : écrivez-le 1:2, 1/2, 0,5 ou 0,5x.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a number.</source>
        <translation>%1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 must be %2.</source>
        <extracomment>%1 names a box, capitalised (&quot;The overlap&quot;), %2 its range (&quot;between 0 and 95&quot;)</extracomment>
        <translation>%1 doit valoir %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Focal length with the teleconverter</source>
        <translation>Focale avec le multiplicateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marked f-number with the teleconverter</source>
        <translation>Ouverture affichée avec le multiplicateur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Working f-number</source>
        <translation>Ouverture effective</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field</source>
        <translation>Profondeur de champ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave-optics depth</source>
        <translation>Profondeur selon l&apos;optique ondulatoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Airy disc at the working f-number</source>
        <translation>Disque d&apos;Airy à l&apos;ouverture effective</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sharpest marked aperture</source>
        <translation>Ouverture affichée la plus nette</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At this working f-number diffraction alone blurs more than the CoC.</source>
        <translation>À cette ouverture effective, la diffraction seule floute davantage que le CoC.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Magnification from the accessories</source>
        <translation>Grandissement dû aux accessoires</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>0 (the lens at infinity)</source>
        <translation>0 (l&apos;objectif à l&apos;infini)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working distance</source>
        <translation>Distance de travail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Vues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More than %1 frames: stop down, lower the magnification or the overlap, or shoot a shallower part of the subject.</source>
        <translation>Plus de %1 vues : fermez le diaphragme, baissez le grandissement ou le recouvrement, ou photographiez une partie moins profonde du sujet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aperture for that depth</source>
        <translation>Ouverture pour cette profondeur</translation>
    </message>
</context>
<context>
    <name>CocModes</name>
    <message>
        <location filename="../src/engine/CocModes.cpp" line="+18"/>
        <source>Zeiss Formula (default)</source>
        <translation>Formule de Zeiss (par défaut)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative Coc</source>
        <translation>CoC alternatif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pixels Coc</source>
        <translation>CoC en pixels</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calculated CoC (%1mm)</source>
        <extracomment>%1 is the CoC in mm, &quot;0.0302&quot;</extracomment>
        <translation>CoC calculé (%1mm)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calculated CoC</source>
        <translation>CoC calculé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternative CoC</source>
        <translation>CoC alternatif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pixel CoC</source>
        <translation>CoC en pixels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zeiss Formula</source>
        <translation>Formule de Zeiss</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <location filename="../src/engine/Comparison.cpp" line="+67"/>
        <source>none: the focus lies within the focal length</source>
        <extracomment>the background blur of a setup that has none</extracomment>
        <translation>aucun : la mise au point est plus proche que la focale</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, near %2, far %3, background blur %4, field %5</source>
        <extracomment>spoken: %1 names the setup (&quot;B&quot;), then its near and far limits, its background blur and its field, in words</extracomment>
        <translation>%1, limite proche %2, limite lointaine %3, flou d&apos;arrière-plan %4, champ %5</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is outside the f-numbers lenses have, f/0.6 to f/64.</source>
        <translation>%1 sort des ouvertures qu&apos;ont les objectifs, de f/0,6 à f/64.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is wider than the built-in lens opens, f/%2.</source>
        <translation>%1 est plus ouvert que l&apos;objectif intégré, f/%2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is outside the focus distances the main window takes, %2 to %3.</source>
        <translation>%1 sort des distances de mise au point de la fenêtre principale, de %2 à %3.</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <location filename="../src/engine/Configuration.cpp" line="+36"/>
        <source>The configuration&apos;s %1 is missing or not valid.</source>
        <extracomment>%1 names a field of a saved configuration: &quot;focal length&quot;, &quot;compared setup&apos;s camera&quot;</extracomment>
        <translation>Configuration : valeur « %1 » absente ou non valide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The configuration&apos;s %1, %2, is outside %3.</source>
        <extracomment>%1 names a field of a saved configuration, %2 is its value, %3 the range it must lie in (&quot;0 to 3&quot;)</extracomment>
        <translation>Configuration : valeur « %1 » (%2) hors limites, attendu : %3.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>camera</source>
        <translation>appareil</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>aperture</source>
        <translation>ouverture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>f/0.6 to f/256</source>
        <translation>f/0,6 à f/256</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>focus distance</source>
        <translation>distance de mise au point</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0.4 m to 50 m</source>
        <translation>0,4 m à 50 m</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>CoC mode</source>
        <translation>mode de CoC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to 3</source>
        <translation>0 à 3</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <source>calculated CoC</source>
        <translation>CoC calculé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (excluded) to 10 mm</source>
        <translation>0 (exclu) à 10 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 to 10 mm</source>
        <translation>0 à 10 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>toggles</source>
        <translation>options</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>toggle “%1”</source>
        <extracomment>%1 is the name of an on/off setting as the file writes it (&quot;3D effect&quot;), kept as is</extracomment>
        <translation>option “%1”</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>distance unit</source>
        <translation>unité de distance</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>compared focal length</source>
        <translation>focale du réglage comparé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>focal length</source>
        <translation>focale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compared zoom position</source>
        <translation>position du zoom du réglage comparé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zoom position</source>
        <translation>position du zoom</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+29"/>
        <source>%1 to %2 mm</source>
        <translation>%1 à %2 mm</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>0 for a prime lens</source>
        <translation>0 pour une focale fixe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The configuration&apos;s compared zoom range, %1 mm, does not run from a shorter focal length to a longer one.</source>
        <translation>Configuration : la plage du zoom du réglage comparé, %1 mm, ne va pas d&apos;une focale plus courte à une plus longue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The configuration&apos;s zoom range, %1 mm, does not run from a shorter focal length to a longer one.</source>
        <translation>Configuration : la plage du zoom, %1 mm, ne va pas d&apos;une focale plus courte à une plus longue.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>compared setup</source>
        <translation>réglage comparé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>compared setup&apos;s camera</source>
        <translation>appareil du réglage comparé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>compared setup&apos;s aperture</source>
        <translation>ouverture du réglage comparé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>compared setup&apos;s focus distance</source>
        <translation>distance de mise au point du réglage comparé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>compared setup&apos;s CoC mode</source>
        <translation>mode de CoC du réglage comparé</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This file is not a Tavlor configuration.</source>
        <translation>Ce fichier n&apos;est pas une configuration Tavlor.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This configuration was written by a newer Tavlor (format version %1); this one reads version %2.</source>
        <translation>Cette configuration a été écrite par une version plus récente de Tavlor (version de format %1) ; celle-ci lit la version %2.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <location filename="../src/documents/ConfigurationPage.cpp" line="+69"/>
        <source>%1 :</source>
        <extracomment>A caption on the printed page, before its value; %1 is the caption&apos;s text.</extracomment>
        <translation>%1 :</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The printer could not be used.</source>
        <translation>L’imprimante n’a pas pu être utilisée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the page could not be written in full to %1</source>
        <extracomment>Why a PDF was not saved, within a sentence; %1 is the folder of scratch files.</extracomment>
        <translation>la page n’a pas pu être écrite en entier dans %1</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <location filename="../src/documents/Documents.cpp" line="+24"/>
        <source>Tavlor configurations (*.tavlor);;All files (*)</source>
        <translation>Configurations Tavlor (*.tavlor);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Nothing was saved: a configuration cannot keep the window as it stands. %1</source>
        <extracomment>%1 says why: the file&apos;s reader&apos;s own words.</extracomment>
        <translation>Rien n’a été enregistré : une configuration ne peut pas garder la fenêtre dans son état actuel. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file would not read back as it was written.</source>
        <translation>Le fichier ne se relirait pas tel qu’il a été écrit.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a Tavlor configuration</source>
        <extracomment>Within a sentence about a file too large: &quot;it holds 2 MB, and a Tavlor configuration holds at most 1 MB&quot;.</extracomment>
        <translation>une configuration Tavlor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” could not be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>« %1 » n’a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” was not opened. %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong in it.</extracomment>
        <translation>« %1 » n’a pas été ouvert. %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The camera “%1” of “%2” is not in this version&apos;s list: the camera was left as it was, and every other setting applied.</source>
        <extracomment>%1 is the camera&apos;s name, %2 the file&apos;s name.</extracomment>
        <translation>L’appareil « %1 » de « %2 » ne figure pas dans la liste de cette version : l’appareil est resté tel quel, et tous les autres réglages ont été appliqués.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open configuration</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Photos (%1);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter; %1 is the list of patterns, left as it is.</extracomment>
        <translation>Photos (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open photo</source>
        <translation>Ouvrir une photo</translation>
    </message>
</context>
<context>
    <name>DofChart</name>
    <message>
        <location filename="../src/documents/DofChart.cpp" line="+101"/>
        <source>%1, %2 mm, %3, CoC %4mm</source>
        <extracomment>The chart&apos;s heading: camera, focal length, aperture and circle of confusion.</extracomment>
        <translation>%1, %2 mm, %3, cercle de confusion %4mm</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hyperfocal %1</source>
        <extracomment>The mark of the hyperfocal distance on the chart; %1 is the distance.</extracomment>
        <translation>Hyperfocale %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Focus %1: near %2, far %3</source>
        <extracomment>The chart&apos;s readout at its cursor, shown and spoken: the focus distance, then the near and far limits of sharpness.</extracomment>
        <translation>Mise au point %1 : net de %2 à %3</translation>
    </message>
    <message>
        <location line="+25"/>
        <source> (1 stop down)</source>
        <translation> (fermé d’un diaphragme)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (2 stops down)</source>
        <translation> (fermé de deux diaphragmes)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Focus distance</source>
        <translation>Distance de mise au point</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Near and far limits</source>
        <extracomment>The chart&apos;s vertical axis: the near and far limits of sharpness.</extracomment>
        <translation>Premier et dernier plan net</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Depth-of-field chart</source>
        <translation>Graphique de profondeur de champ</translation>
    </message>
</context>
<context>
    <name>DofChartWindow</name>
    <message>
        <location filename="../src/documents/DocumentWindows.cpp" line="+37"/>
        <source>Point at the chart, or use the arrow keys, to read the limits at a distance.</source>
        <translation>Placez le pointeur sur le graphique, ou utilisez les flèches, pour lire les limites de netteté à une distance donnée.</translation>
    </message>
</context>
<context>
    <name>DofTables</name>
    <message>
        <location filename="../src/engine/DofTables.cpp" line="+104"/>
        <source>f-number</source>
        <translation>ouverture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>hyperfocal %1mm (%2)</source>
        <extracomment>a column of a CSV file (no comma): %1 is a focal length, %2 the unit of distances (&quot;m&quot;, &quot;ft&quot;)</extracomment>
        <translation>hyperfocale %1mm (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>near limit %1mm (%2)</source>
        <extracomment>a column of the table: %1 is a focal length, %2 the unit of distances (&quot;m&quot;, &quot;ft&quot;)</extracomment>
        <translation>limite proche %1mm (%2)</translation>
    </message>
</context>
<context>
    <name>EngineState</name>
    <message>
        <location filename="../src/engine/EngineState.cpp" line="+18"/>
        <source>A propos de Tavlor...</source>
        <extracomment>the menu item that opens the About box</extracomment>
        <translation>A propos de Tavlor...</translation>
    </message>
</context>
<context>
    <name>MainWindowDocuments</name>
    <message>
        <location filename="../src/mainwindow/MainWindowDocuments.cpp" line="+132"/>
        <source>Tavlor: %1</source>
        <extracomment>The printed page&apos;s heading; %1 is the camera&apos;s name.</extracomment>
        <translation>Tavlor : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (zoom %1-%2 mm)</source>
        <extracomment>After the focal length in use, the zoom&apos;s range in millimetres.</extracomment>
        <translation> (zoom %1-%2 mm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <source>Circle of confusion</source>
        <translation>Cercle de confusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focus point</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start focus</source>
        <extracomment>The near limit of sharpness.</extracomment>
        <translation>Premier plan net</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End focus</source>
        <extracomment>The far limit of sharpness.</extracomment>
        <translation>Dernier plan net</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field</source>
        <translation>Profondeur de champ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In front of the subject</source>
        <extracomment>The depth of field in front of the subject.</extracomment>
        <translation>Devant le sujet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Behind the subject</source>
        <extracomment>The depth of field behind the subject.</extracomment>
        <translation>Derrière le sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperfocal distance</source>
        <translation>Distance hyperfocale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angles of view</source>
        <translation>Angles de champ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crop factor</source>
        <translation>Facteur de recadrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24x36 equivalent</source>
        <extracomment>The focal length that gives the same field on a 24x36 mm frame.</extracomment>
        <translation>Équivalent 24x36</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Real frame</source>
        <extracomment>The width and height the frame covers at the focus distance.</extracomment>
        <translation>Cadre réel</translation>
    </message>
</context>
<context>
    <name>PhotoPlan</name>
    <message>
        <location filename="../src/photo/PhotoPlan.cpp" line="+43"/>
        <source>its 35 mm equivalent focal length</source>
        <extracomment>What gave a photo&apos;s crop factor: &quot;the crop factor of 1.5 given by its 35 mm equivalent focal length&quot;</extracomment>
        <translation>sa focale équivalente en 35 mm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its focal-plane resolution</source>
        <translation>sa résolution du plan focal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Camera: %1, the “%2” row</source>
        <extracomment>%1 is the camera a photo names, %2 the camera menu&apos;s row chosen for it</extracomment>
        <translation>Appareil : %1, l’entrée « %2 »</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file names no camera</source>
        <translation>Le fichier ne nomme aucun appareil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file names the camera “%1”, which is not in the list</source>
        <extracomment>%1 is the camera named in a photo, which has no row in the camera menu</extracomment>
        <translation>Le fichier nomme l’appareil « %1 », absent de la liste</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the “%2” format, the closest to the crop factor of %3 given by %4, is used instead.</source>
        <extracomment>%1 says which camera the photo names, %2 is a sensor format&apos;s row in the camera menu, %3 a crop factor, %4 what gave it (&quot;its focal-plane resolution&quot;)</extracomment>
        <translation>%1 : le format « %2 », le plus proche du coefficient multiplicateur de %3 donné par %4, est utilisé à la place.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, and it gives nothing to tell the size of its sensor by: the camera was left as it was.</source>
        <extracomment>%1 says which camera the photo names</extracomment>
        <translation>%1, et rien n’y indique la taille de son capteur : l’appareil choisi reste inchangé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Camera: %1</source>
        <extracomment>%1 is a sentence on the camera the photo names and the row used in its place</extracomment>
        <translation>Appareil : %1</translation>
    </message>
</context>
<context>
    <name>PhotoReader</name>
    <message>
        <location filename="../src/photo/PhotoReader.cpp" line="+77"/>
        <source>the Exif data</source>
        <extracomment>Where a value was read in a photo: &quot;Focal length: 50 mm, from the Exif data&quot;</extracomment>
        <translation>les données Exif</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the %1 maker note</source>
        <extracomment>Where a value was read in a photo; %1 is the camera&apos;s maker: &quot;from the Canon maker note&quot;</extracomment>
        <translation>les données constructeur %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not recorded by this camera</source>
        <extracomment>Why a photo gives no value: &quot;Focal length: not recorded by this camera&quot;</extracomment>
        <translation>cet appareil ne l’enregistre pas</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+33"/>
        <source>recorded as 0 (unknown)</source>
        <translation>valeur 0 enregistrée (inconnue)</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>recorded as an unusable value</source>
        <translation>valeur enregistrée inutilisable</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>recorded as infinity</source>
        <translation>valeur infinie enregistrée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>recorded as “%1”, which is no distance</source>
        <extracomment>%1 is the text the camera wrote in place of a focus distance</extracomment>
        <translation>« %1 » enregistré, ce qui n’est pas une distance</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the focal-plane resolution</source>
        <extracomment>Where the sensor&apos;s size was read in a photo: &quot;Sensor: 23.5 x 15.6 mm, from the focal-plane resolution&quot;</extracomment>
        <translation>la résolution du plan focal</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>recorded without the units or the size it needs</source>
        <extracomment>Said of the focal-plane resolution, which gives the sensor&apos;s size</extracomment>
        <translation>les unités ou la taille d’image nécessaires manquent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not used: the file is %1 x %2 pixels, the camera&apos;s image %3 x %4</source>
        <extracomment>Said of the focal-plane resolution: the photo was resized or cropped</extracomment>
        <translation>inutilisable ici : le fichier fait %1 x %2 pixels, l’image de l’appareil %3 x %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>recorded with a resolution that gives no sensor size</source>
        <translation>la résolution enregistrée ne donne aucune taille de capteur</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>it is not a photo Tavlor can read, or it is damaged</source>
        <extracomment>Why a file could not be opened as a photo: &quot;“x.jpg” could not be opened: it is ...&quot;</extracomment>
        <translation>ce n’est pas une photo que Tavlor sait lire, ou elle est endommagée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it records no camera settings (it holds no Exif data)</source>
        <translation>elle n’enregistre aucun réglage de l’appareil (elle ne contient pas de données Exif)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the Exif focal length</source>
        <extracomment>Where a value was read in a photo: &quot;Focal length: 50 mm, from the Exif focal length&quot;</extracomment>
        <translation>la focale Exif</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the Exif f-number</source>
        <translation>le nombre d’ouverture Exif</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the Exif aperture value</source>
        <translation>la valeur d’ouverture Exif</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the Exif 35 mm equivalent</source>
        <translation>l’équivalent 35 mm Exif</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>a photo Tavlor reads</source>
        <extracomment>The kind of file in &quot;it holds 300 MB, and a photo Tavlor reads holds at most 200 MB&quot;</extracomment>
        <translation>une photo lue par Tavlor</translation>
    </message>
</context>
<context>
    <name>Planning</name>
    <message>
        <location filename="../src/engine/Planning.cpp" line="+28"/>
        <source>%1: %2</source>
        <extracomment>a caption and its value, &quot;Focus at: 3.0m&quot;; keep &quot;: &quot; (a space may come before the colon)</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the nearest sharp distance</source>
        <translation>la distance nette la plus proche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the farthest sharp distance</source>
        <translation>la distance nette la plus lointaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the background distance</source>
        <translation>la distance de l&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the foreground distance</source>
        <translation>la distance du premier plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the nearest distance of the stack</source>
        <translation>la distance la plus proche de l&apos;empilement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the farthest distance of the stack</source>
        <translation>la distance la plus lointaine de l&apos;empilement</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+143"/>
        <source>%1 cannot be infinite.</source>
        <translation>%1 ne peut pas être infinie.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>%1 must be above 0.</source>
        <translation>%1 doit être supérieure à 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too small to be a distance: it must be %2 or more.</source>
        <translation>%1 est trop petite pour une distance : elle doit valoir au moins %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 lies beyond %2.</source>
        <translation>%1 se situe au-delà de %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No figures at these settings: they need a focal length of %1 to %2 mm, an aperture of f/0.6 to f/256 and a CoC of %3 to %4 mm.</source>
        <translation>Aucun résultat avec ces réglages : il faut une focale de %1 à %2 mm, une ouverture de f/0,6 à f/256 et un CoC de %3 à %4 mm.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Enter %1.</source>
        <translation>Saisissez %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a number.</source>
        <translation>%1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nearest sharp distance</source>
        <translation>Distance nette la plus proche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Farthest sharp distance</source>
        <translation>Distance nette la plus lointaine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Background at</source>
        <translation>Arrière-plan à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Foreground at</source>
        <translation>Premier plan à</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stack from</source>
        <translation>Empilement de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>to</source>
        <extracomment>the box for the farthest distance of a focus stack, after &quot;Stack from&quot;</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Airy disc</source>
        <translation>Disque d&apos;Airy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diffraction reaches the CoC at</source>
        <translation>La diffraction atteint le CoC à</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sharpest zone at</source>
        <translation>Zone la plus nette à</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is sharp: diffraction alone exceeds the CoC</source>
        <translation>Rien n&apos;est net : la diffraction seule dépasse le CoC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Near limit with diffraction</source>
        <translation>Limite proche avec diffraction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far limit with diffraction</source>
        <translation>Limite lointaine avec diffraction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field with diffraction</source>
        <translation>Profondeur de champ avec diffraction</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The nearest sharp distance must be nearer than the farthest.</source>
        <translation>La distance nette la plus proche doit être plus proche que la plus lointaine.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Focus at</source>
        <translation>Mise au point à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aperture needed</source>
        <translation>Ouverture nécessaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Near limit at %1</source>
        <extracomment>%1 is an f-number, &quot;f/8.0&quot;</extracomment>
        <translation>Limite proche à %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Far limit at %1</source>
        <extracomment>%1 is an f-number, &quot;f/8.0&quot;</extracomment>
        <translation>Limite lointaine à %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Past %1 diffraction costs more than stopping down gains.</source>
        <translation>Au-delà de %1, la diffraction fait perdre plus que la fermeture du diaphragme ne fait gagner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beyond f/22, the smallest aperture of most lenses.</source>
        <translation>Au-delà de f/22, la plus petite ouverture de la plupart des objectifs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wider than f/0.6, the widest aperture Tavlor takes: Apply sets f/0.6.</source>
        <translation>Plus ouvert que f/0,6, la plus grande ouverture que Tavlor accepte : Appliquer règle f/0,6.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The focus lies outside the distance slider&apos;s range, %1 to %2: Apply cannot set it.</source>
        <translation>La mise au point sort de la plage du curseur de distance, de %1 à %2 : Appliquer ne peut pas la régler.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>, %1 % of the frame</source>
        <extracomment>after a blur in µm: %1 is the blur&apos;s share of the frame&apos;s long side, &quot;0.10&quot;</extracomment>
        <translation>, %1 % de l&apos;image</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Background blur</source>
        <translation>Flou d&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Foreground blur</source>
        <translation>Flou de premier plan</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Shot</source>
        <comment>stack table column</comment>
        <extracomment>the stack table&apos;s columns: the number of a picture of the stack, where it is focused, its limits</extracomment>
        <translation>Vue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focus at</source>
        <comment>stack table column</comment>
        <translation>Mise au point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near limit</source>
        <comment>stack table column</comment>
        <translation>Net dès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far limit</source>
        <comment>stack table column</comment>
        <translation>Net jusqu&apos;à</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The stack must end beyond where it starts.</source>
        <translation>L&apos;empilement doit finir au-delà de son début.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No depth of field to stack at these settings.</source>
        <translation>Aucune profondeur de champ à empiler avec ces réglages.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+7"/>
        <source>Shots</source>
        <translation>Vues</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More than %1 shots: stop down or move the nearest point back.</source>
        <translation>Plus de %1 vues : fermez le diaphragme ou reculez le point le plus proche.</translation>
    </message>
</context>
<context>
    <name>PocketTable</name>
    <message>
        <location filename="../src/documents/PocketTable.cpp" line="+22"/>
        <source>Hyperfocal distances: %1</source>
        <extracomment>The table&apos;s heading; %1 is the camera&apos;s name.</extracomment>
        <translation>Distances hyperfocales : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CoC %1mm, distances in feet. Each cell: the hyperfocal distance, and below it the near limit when focused there.</source>
        <translation>Cercle de confusion %1mm, distances en pieds. Chaque case : la distance hyperfocale et, en dessous, le premier plan net quand la mise au point y est faite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CoC %1mm, distances in metres. Each cell: the hyperfocal distance, and below it the near limit when focused there.</source>
        <translation>Cercle de confusion %1mm, distances en mètres. Chaque case : la distance hyperfocale et, en dessous, le premier plan net quand la mise au point y est faite.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
</context>
<context>
    <name>PrintCoc</name>
    <message>
        <location filename="../src/engine/PrintCoc.cpp" line="+41"/>
        <source>The %1 must be a number.</source>
        <extracomment>%1 names a box: &quot;print&apos;s long side&quot;, &quot;viewing distance&quot;, &quot;eyesight&quot;</extracomment>
        <translation>« %1 » doit être un nombre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 must lie between %2 and %3 %4.</source>
        <extracomment>%1 names a box, %2 and %3 are the bounds, %4 their unit (&quot;mm&quot;, &quot;line pairs per mm&quot;)</extracomment>
        <translation>« %1 » doit valoir entre %2 et %3 %4.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its diagonal</source>
        <extracomment>a viewing distance: the print seen from as far as its diagonal</extracomment>
        <translation>la diagonale du tirage</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>print&apos;s long side</source>
        <translation>côté long du tirage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm, or a size from the list</source>
        <translation>mm, ou un format de la liste</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>viewing distance</source>
        <translation>distance d&apos;observation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>eyesight</source>
        <translation>acuité visuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line pairs per mm</source>
        <translation>paires de lignes par mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The CoC for a print needs a format whose sides are known.</source>
        <translation>Le CoC d&apos;un tirage exige un format dont les côtés sont connus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Blur allowed on the print: %1 mm</source>
        <translation>Flou admis sur le tirage : %1 mm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enlargement: %1 ×</source>
        <extracomment>%1 is how many times the frame is enlarged: &quot;Enlargement: 8.3 ×&quot;</extracomment>
        <translation>Agrandissement : %1 ×</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CoC: %1</source>
        <extracomment>the circle of confusion the print allows; %1 is &quot;0.0300 mm&quot;</extracomment>
        <translation>CoC : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print is too large for a CoC to four decimals.</source>
        <translation>Le tirage est trop grand pour un CoC à quatre décimales.</translation>
    </message>
</context>
<context>
    <name>ProfileLoader</name>
    <message>
        <location filename="../src/profiles/ProfileLoader.cpp" line="+149"/>
        <source>Profiles folder is missing. Please, re-install the software.</source>
        <translation>Le dossier des profils est introuvable. Veuillez réinstaller le logiciel.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unknown error [resources folder]</source>
        <translation>Erreur inconnue [dossier des ressources]</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>No camera profile could be read.</source>
        <translation>Aucun profil d’appareil n’a pu être lu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This profile file cannot be read: </source>
        <extracomment>Followed by the names of the files</extracomment>
        <translation>Ce fichier de profil est illisible : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These %1 profile files cannot be read: </source>
        <extracomment>%1 is the number of files (two or more), followed by their names</extracomment>
        <translation>Ces %1 fichiers de profil sont illisibles : </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please, re-install the software.</source>
        <translation>Veuillez réinstaller le logiciel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this profile did not fit: </source>
        <extracomment>Followed by the names of the files</extracomment>
        <translation>ce profil n’y a pas trouvé place : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>these %1 profiles did not fit: </source>
        <extracomment>%1 is the number of files (two or more), followed by their names</extracomment>
        <translation>ces %1 profils n’y ont pas trouvé place : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The camera menu has room for %1 entries; %2</source>
        <extracomment>%1 is the number of rows of the camera menu; %2 says which profile files were left out</extracomment>
        <translation>Le menu des appareils a de la place pour %1 entrées ; %2</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <location filename="../src/scene/Figures.cpp" line="+140"/>
        <source>Real frame : %1 x %2</source>
        <extracomment>The width and height the camera frames at the focus distance: &quot;Real frame : 2.4m x 3.6m&quot;. Keep one colon, after the caption: the text after it is read back as the value.</extracomment>
        <translation>Cadre réel : %1 x %2</translation>
    </message>
</context>
<context>
    <name>Shaping</name>
    <message>
        <location filename="../src/dialogs/Shaping.h" line="+32"/>
        <source>Requires Mac OS X!</source>
        <translation>Nécessite Mac OS X !</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <location filename="../src/engine/SpokenText.cpp" line="+40"/>
        <location line="+12"/>
        <source>degree</source>
        <translation>degré</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>minute</source>
        <comment>of an angle</comment>
        <translation>minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minutes</source>
        <comment>of an angle</comment>
        <translation>minutes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>second</source>
        <comment>of an angle</comment>
        <translation>seconde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seconds</source>
        <comment>of an angle</comment>
        <translation>secondes</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>infinity</source>
        <comment>a distance, spoken</comment>
        <translation>infini</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about </source>
        <extracomment>spoken before a figure that is an approximation, as in &quot;about 50 millimetres&quot;; keep the trailing space</extracomment>
        <translation>environ </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <location line="+5"/>
        <source>foot</source>
        <translation>pied</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+13"/>
        <location line="+5"/>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+5"/>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>kilometre</source>
        <translation>kilomètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kilometres</source>
        <translation>kilomètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>centimetre</source>
        <translation>centimètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>centimetres</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>millimetre</source>
        <translation>millimètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>millimetres</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mile</source>
        <translation>mile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>metre</source>
        <translation>mètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>metres</source>
        <translation>mètres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> by </source>
        <extracomment>spoken between the two sides of a frame, &quot;3.84 metres by 5.76 metres&quot;; keep the spaces</extracomment>
        <translation> sur </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>diagonal %1, vertical %2, horizontal %3</source>
        <extracomment>the three angles of view, spoken; each %n is an angle in words, &quot;46 degrees 48 minutes 5 seconds&quot;</extracomment>
        <translation>diagonale %1, verticale %2, horizontale %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>micrometre</source>
        <translation>micromètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>micrometres</source>
        <translation>micromètres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> percent</source>
        <extracomment>spoken after a figure: &quot;0.10 percent&quot;; keep the leading space</extracomment>
        <translation> pour cent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times the CoC</source>
        <extracomment>spoken for &quot;× CoC&quot; after a figure: &quot;1.2 times the CoC&quot; (the circle of confusion)</extracomment>
        <translation>fois le cercle de confusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times</source>
        <extracomment>spoken for the multiplication sign after a figure: &quot;1.5 times&quot;</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>at %1, %2</source>
        <extracomment>spoken: %1 is an aperture (&quot;f/8.0&quot;), %2 the Airy disc&apos;s line in words</extracomment>
        <translation>à %1, %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>focus at %1, aperture %2, near %3, far %4</source>
        <extracomment>spoken: the focus distance, the f-number, the near and the far limit, in words</extracomment>
        <translation>mise au point à %1, ouverture %2, limite proche %3, limite lointaine %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>shot</source>
        <extracomment>one picture of a focus stack, spoken after its number: &quot;1 shot&quot;</extracomment>
        <translation>vue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shots</source>
        <translation>vues</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <location filename="../src/engine/UserFiles.cpp" line="+30"/>
        <source>it holds %1, and %2 holds at most %3</source>
        <extracomment>why a file cannot be read: %1 and %3 are sizes (&quot;2.1 MB&quot;), %2 the kind of file (&quot;a profile&quot;)</extracomment>
        <translation>il fait %1, et %2 fait au plus %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+30"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>it is a named pipe, not a file</source>
        <translation>c&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>“%1” could not be saved: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be saved (&quot;it is a folder&quot;)</extracomment>
        <translation>« %1 » n&apos;a pas pu être enregistré : %2.</translation>
    </message>
</context>
<context>
    <name>Viewfinder</name>
    <message>
        <location filename="../src/viewfinder/Viewfinder.cpp" line="+78"/>
        <source>Error Camera Eyes</source>
        <extracomment>The viewfinder&apos;s preview could not be drawn (no memory for its picture)</extracomment>
        <translation>Erreur du viseur</translation>
    </message>
</context>
<context>
    <name>tavlor::ChartView</name>
    <message>
        <location filename="../src/documents/DocumentWindows.cpp" line="+36"/>
        <source>Depth-of-field chart</source>
        <translation>Graphique de profondeur de champ</translation>
    </message>
</context>
<context>
    <name>tavlor::CloseUpWindow</name>
    <message>
        <location filename="../src/dialogs/CloseUpWindow.cpp" line="+37"/>
        <source>dioptres</source>
        <translation>dioptries</translation>
    </message>
    <message>
        <location line="+16"/>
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
    <name>tavlor::DofChartWindow</name>
    <message>
        <location filename="../src/documents/DocumentWindows.cpp" line="+84"/>
        <source>Depth-of-field chart</source>
        <translation>Graphique de profondeur de champ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>One stop down</source>
        <extracomment>Also draws the curves of the aperture one stop closed down.</extracomment>
        <translation>Fermé d’un diaphragme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two stops down</source>
        <extracomment>Also draws the curves of the aperture two stops closed down.</extracomment>
        <translation>Fermé de deux diaphragmes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export PNG...</source>
        <translation>Exporter en PNG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export SVG...</source>
        <translation>Exporter en SVG...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export the chart as %1</source>
        <extracomment>The file dialog&apos;s title; %1 is the format: PNG, SVG or PDF.</extracomment>
        <translation>Exporter le graphique en %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tavlor::HyperfocalTableWindow</name>
    <message>
        <location line="+14"/>
        <location line="+8"/>
        <source>Hyperfocal table</source>
        <translation>Table des hyperfocales</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>hyperfocal %1, near %2</source>
        <extracomment>Spoken for a cell of the table: its hyperfocal distance and the near limit when focused there, in words (&quot;hyperfocal 20 metres, near 10 metres&quot;).</extracomment>
        <translation>hyperfocale %1, premier plan net %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export the table as PDF</source>
        <translation>Exporter la table en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export the table as CSV</source>
        <translation>Exporter la table en CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV tables (*.csv)</source>
        <translation>Tableaux CSV (*.csv)</translation>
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
        <translation>Ouverture</translation>
    </message>
    <message>
        <location line="-166"/>
        <source>Camera panel</source>
        <translation>Panneau de l’appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera panel, page 1</source>
        <translation>Panneau de l’appareil, page 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera panel, page 2</source>
        <translation>Panneau de l’appareil, page 2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zeiss formula</source>
        <translation>Formule de Zeiss</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CoC :</source>
        <extracomment>The caption before the circle of confusion&apos;s value, in a box 40 pixels wide.</extracomment>
        <translation>CdC :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Informations</source>
        <extracomment>The heading of the camera panel&apos;s first page.</extracomment>
        <translation>Informations</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Focal</source>
        <extracomment>The heading above the focal-length box: short for focal length.</extracomment>
        <translation>Focale</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Camera or Sensor Type</source>
        <extracomment>The heading above the camera menu.</extracomment>
        <translation>Appareil ou capteur</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+86"/>
        <source>DoF coloured</source>
        <extracomment>A switch of the scene: the depth of field drawn in colour.</extracomment>
        <translation>PdC en couleur</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+84"/>
        <source>3D effect</source>
        <extracomment>A switch of the scene: the subjects drawn in perspective.</extracomment>
        <translation>Effet 3D</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+82"/>
        <source>Background</source>
        <extracomment>A switch of the scene: the landscape drawn behind the subjects.</extracomment>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+80"/>
        <source>Realtime Blur</source>
        <extracomment>A switch of the scene: the subjects out of focus blurred as the focus moves.</extracomment>
        <translation>Flou en direct</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+78"/>
        <source>Gradient effect</source>
        <extracomment>A switch of the scene: the blur growing gradually with the distance from the focus.</extracomment>
        <translation>Effet dégradé</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Depth of field :</source>
        <extracomment>The caption before the depth of field&apos;s value.</extracomment>
        <translation>Profondeur de champ :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End Focus :</source>
        <extracomment>The caption before the far limit of sharpness.</extracomment>
        <translation>Dernier plan net :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Focus point :</source>
        <extracomment>The caption before the focus distance.</extracomment>
        <translation>Mise au point :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focus point</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Focus :</source>
        <extracomment>The caption before the near limit of sharpness.</extracomment>
        <translation>Premier plan net :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hyperfocal distance :</source>
        <translation>Distance hyperfocale :</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tavlor panel</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>Panneau Tavlor</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Camera or sensor type</source>
        <translation>Appareil ou type de capteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focal length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focal length within the zoom range, in millimetres</source>
        <translation>Focale dans la plage du zoom, en millimètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aperture dial</source>
        <translation>Bague d’ouverture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance ruler</source>
        <translation>Règle des distances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viewfinder</source>
        <translation>Viseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera picture</source>
        <translation>Photo de l’appareil</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>in millimetres</source>
        <translation>en millimètres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>f-number</source>
        <translation>nombre d’ouverture</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hyperfocal distance</source>
        <translation>Distance hyperfocale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Near limit of sharpness</source>
        <translation>Premier plan net</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focus distance</source>
        <translation>Distance de mise au point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far limit of sharpness</source>
        <translation>Dernier plan net</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of field</source>
        <translation>Profondeur de champ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth in front of the subject</source>
        <translation>Profondeur devant le sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth behind the subject</source>
        <translation>Profondeur derrière le sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Angles of view</source>
        <translation>Angles de champ</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Crop factor</source>
        <translation>Facteur de recadrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24x36 equivalent focal length</source>
        <translation>Focale équivalente en 24x36</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle of confusion</source>
        <translation>Cercle de confusion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera information</source>
        <translation>Informations sur l’appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Real frame</source>
        <translation>Cadre réel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Focal length in the range</source>
        <translation>Focale dans la plage</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>page %1 of %2</source>
        <extracomment>Said of the camera panel&apos;s paging buttons: which page it shows, of how many.</extracomment>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>focus %1</source>
        <extracomment>Spoken: the focus distance, in words (&quot;focus 3 metres&quot;).</extracomment>
        <translation>mise au point %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, near %2, far %3, depth %4</source>
        <extracomment>Spoken after a change: %1 what the control set, then the near and far limits of sharpness and the depth of field, in words.</extracomment>
        <translation>%1, premier plan net %2, dernier plan net %3, profondeur %4</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Do you want really to quit ?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <location line="+49"/>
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
        <location filename="../src/dialogs/PhotoWindow.cpp" line="+41"/>
        <source>%1: %2, from %3</source>
        <extracomment>%1 is a caption (&quot;Aperture&quot;), %2 its value, %3 where in the photo it was read</extracomment>
        <translation>%1 : %2, d&apos;après %3</translation>
    </message>
    <message>
        <location line="+4"/>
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
