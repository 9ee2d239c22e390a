<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>tavlor::ChartView</name>
    <message>
        <location filename="../src/documents/DocumentWindows.cpp" line="+36"/>
        <source>Depth-of-field chart</source>
        <translation>Graphique de profondeur de champ</translation>
    </message>
</context>
<context>
    <name>tavlor::DofChartWindow</name>
    <message>
        <location line="+84"/>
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
        <location filename="../src/mainwindow/MainWindow.cpp" line="+502"/>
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
        <location line="-376"/>
        <location line="+380"/>
        <location line="+146"/>
        <source>Aperture</source>
        <extracomment>The heading above the aperture box and dial.</extracomment>
        <translation>Ouverture</translation>
    </message>
    <message>
        <location line="-142"/>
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
</TS>
