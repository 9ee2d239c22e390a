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
        <location line="+88"/>
        <source>Enter %1.</source>
        <translation>Saisissez %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <extracomment>typed in the teleconverter box for no teleconverter</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+9"/>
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
</TS>
