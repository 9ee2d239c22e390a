<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>Viewfinder</name>
    <message>
        <location filename="../src/viewfinder/Viewfinder.cpp" line="+78"/>
        <source>Error Camera Eyes</source>
        <extracomment>The viewfinder&apos;s preview could not be drawn (no memory for its picture)</extracomment>
        <translation>Erreur du viseur</translation>
    </message>
</context>
</TS>
