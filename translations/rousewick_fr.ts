<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>Rousewick a manqué l'alarme réglée pour %1 : l'ordinateur était éteint ou en veille, ou Rousewick ne tournait pas, à cette heure (%2). Un ordinateur en hibernation (comme après le délai de suspend-then-hibernate) ne peut être réveillé par aucun minuteur.</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>L'alarme de %1 risque de ne pas être entendue : %2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>À %1, %2.</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>Alarme : il est %1. Aucun périphérique audio n'est disponible, l'alarme ne peut donc pas être entendue.</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>Alarme : le serveur de son a disparu, l'alarme ne peut donc pas être entendue. Rousewick continue d'essayer de le joindre.</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>Alarme : le son est revenu, l'alarme peut de nouveau être entendue.</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1 (a sonné %2, répétée %3)</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 fois</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n fois</numerusform><numerusform>%n fois</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>Alarme manquée : %1. Personne ne l'a arrêtée, elle s'est donc arrêtée d'elle-même.</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>il dure moins d'une seconde</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>ce n'est pas un fichier son lisible</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>le dossier ne contient aucun fichier son lisible</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>Le son d'alarme « %1 » ne peut pas être lu (%2). Le son d'alarme de Rousewick est joué à la place.</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>Le son d'alarme de Rousewick « %1 » ne peut pas être lu (%2) : l'installation est endommagée.%3 Réinstaller Rousewick la répare.</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>Le son intégré au programme est joué à la place.</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>Le son d'alarme de Rousewick ne peut pas être lu non plus : l'alarme est muette. Vérifiez l'installation.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>la valeur enregistrée %1 est illisible ; l'alarme du Réglage de l'alarme sonne de façon simple jusqu'à ce qu'elle soit modifiée dans la fenêtre Alarmes.</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>L'alarme %1 est désactivée : sa valeur enregistrée %2 est illisible. Elle est conservée telle quelle jusqu'à ce que vous modifiiez l'alarme.</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>Aucune alarme n'est réglée.</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>Sauter %1</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>Sonne : %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>Répétition jusqu'à %1 ; l'alarme sonnera de nouveau à ce moment.</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>L'alarme continue de sonner jusqu'à ce que vous choisissiez Répéter ou Arrêter ; fermer cette notification ne l'arrête pas.</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>Il ne reste aucune répétition.</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>Il reste 1 répétition.</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>Il reste %n répétition.</numerusform><numerusform>Il reste %n répétitions.</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>Afficher l'horloge</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>Alarme manquée : %1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Alarme manquée</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 j %2 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (dans %2)</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>le son « %1 » ne peut pas être lu (%2), le son de Rousewick sonnera donc ; choisissez-en un autre dans le Réglage de l'alarme.</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>le son de Rousewick ne peut pas être lu (%1) : l'installation est endommagée ; réinstallez Rousewick.</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>aucun serveur de son ne répond (PulseAudio ou PipeWire). Démarrez-le, ou déconnectez-vous puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>le serveur de son n'a aucune carte son sur laquelle jouer (sa sortie est « %1 »). Vérifiez que la carte son est présente et non désactivée dans les paramètres du son.</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>rien n'est branché sur la sortie audio « %1 ». Branchez les haut-parleurs ou le casque, ou choisissez une autre sortie.</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>la sortie « %1 » est coupée : l'alarme la réactivera pendant qu'elle sonne</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>la sortie « %1 » est à %2 % : l'alarme montera le volume pendant qu'elle sonne</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation><numerusform>%n minute</numerusform><numerusform>%n minutes</numerusform></translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Cannot wake this computer from sleep: %1.</source>
        <translation>Impossible de sortir cet ordinateur de la veille : %1.</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>Gardez l'ordinateur éveillé (ne le mettez pas en veille, laissez le couvercle ouvert) jusqu'à ce que l'alarme sonne.</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>Installer le paquet de Rousewick lui donne le droit de réveiller l'ordinateur ; ou, en tant que root : setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>impossible de garder dans %1 le moment où les alarmes ont été regardées pour la dernière fois (%2) ; après un redémarrage, les alarmes manquées entre-temps risquent de ne pas être signalées.</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>Son d'alarme</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 et %2 ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>Usage: rousewick [OPTION]
A desktop alarm clock. Without an option, starts the clock, or shows the clock of
the one already running for this user and display.

Options acting on the running clock:
  --show       show the clock (as "Show Clock" in the tray menu)
  --snooze     snooze the ringing alarm (as "Snooze" in the clock's menu)
  --shut-off   shut the alarm off (as "Shut Off Alarm")
  --quit       save the clock's settings and end it (as "Exit")
These end with status 1 and a message when no clock is running.
  --alarms     open "Rousewick Alarms", starting the clock if none runs
  --next       print the next alarm that will ring, as "Tue 7:00:00 AM Work (in
               7 h 12 min)" or "No alarm is set.", from the running clock or
               from the settings file

  --help       show this help and end
  --version    show the version and end

Settings are kept in $XDG_CONFIG_HOME/rousewick/registry.reg
(~/.config/rousewick/registry.reg by default).
</source>
        <translation>Utilisation : rousewick [OPTION]
Un réveil de bureau. Sans option, démarre l'horloge, ou affiche celle qui tourne
déjà pour cet utilisateur et cet écran.

Options agissant sur l'horloge en cours :
  --show       afficher l'horloge (comme « Afficher l'horloge » dans le menu de la zone de notification)
  --snooze     répéter l'alarme qui sonne (comme « Répéter » dans le menu de l'horloge)
  --shut-off   arrêter l'alarme (comme « Arrêter l'alarme »)
  --quit       enregistrer les réglages de l'horloge et la fermer (comme « Quitter »)
Celles-ci se terminent avec le statut 1 et un message si aucune horloge ne tourne.
  --alarms     ouvrir « Alarmes Rousewick », en démarrant l'horloge si aucune ne tourne
  --next       afficher la prochaine alarme qui sonnera, comme « mar. 07:00:00 Travail (dans
               7 h 12 min) » ou « Aucune alarme n'est réglée. », depuis l'horloge en cours
               ou depuis le fichier de réglages

  --help       afficher cette aide et quitter
  --version    afficher la version et quitter

Les réglages sont conservés dans $XDG_CONFIG_HOME/rousewick/registry.reg
(~/.config/rousewick/registry.reg par défaut).
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 est %2, pas un dossier</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>impossible d'atteindre le dossier %1 : %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>impossible d'ouvrir le dossier %1 : %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>impossible d'examiner %1 : %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 est un lien symbolique qui appartient à %2, pas à vous (%3), Rousewick ne le suit donc pas. Supprimez-le, ou créez-y un lien à vous.</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>impossible de lire le lien %1</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1 : trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 est %2, pas un fichier de réglages ; Rousewick n'y touche pas</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d'écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>impossible de remplacer %1 : %2 (son nouveau texte est dans %3)</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>Le fichier de réglages %1 était en cours d'écriture quand Rousewick s'est arrêté la dernière fois, et n'a pas pu être réparé (%2) ; son texte complet est dans %3.</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>Le fichier de réglages %1 était en cours d'écriture quand Rousewick s'est arrêté la dernière fois ; son texte complet avait été mis de côté et a été remis en place.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Couleur…</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Échantillon de couleur</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>sa lecture prend %1 secondes, l'alarme commencerait donc en retard</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>Il appartient à %1 avec les droits %2, et Rousewick tourne en tant que %3. Pour l'utiliser de nouveau, rendez-le-vous, par exemple avec : sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>Un dossier se trouve à la place du fichier ; déplacez-le.</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 est %2, pas un fichier de réglages. Rousewick n'y touche pas ; déplacez-le pour enregistrer de nouveau les réglages.</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>le fichier fait %1 Mio, plus que les %2 Mio permis à un fichier de réglages</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>nom de clé non terminé</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>clé racine inconnue</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>clés imbriquées sur %1 niveaux, plus que %2</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>nom de valeur non terminé</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>ni une clé ni une valeur : %1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>« = » manquant après le nom de la valeur</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>données de valeur incomprises</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>plus long que %1 caractères</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>« %1 » attendu</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>valeur en dehors de toute clé</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>le fichier est vide ou n'a pas d'en-tête « %1 »</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 est %2, pas un fichier de Rousewick ; il n'y est pas touché</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>La liste de lecture %1 ne peut pas être ouverte : %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>La liste de lecture %1 ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>La liste de lecture %1 ne peut pas être écrite : %2.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>Cet objet ne gère pas cette propriété ou méthode</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>Le dossier %1 ne peut pas être parcouru.</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Objet requis</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>Rousewick ne peut pas enregistrer ses réglages (%1). Il continue avec les réglages qu'il a, mais les modifications faites maintenant seront perdues à sa fermeture.</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>Rousewick ne peut pas écrire son entrée de démarrage à la connexion %1 (%2).</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>Rousewick ne peut pas utiliser son fichier de réglages. %1

D'ici là, il tourne avec ses réglages par défaut et n'enregistre aucune modification ; les réglages de ce fichier restent tels quels.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>Le fichier de réglages %1 n'a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Il a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>Rousewick démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>Rousewick tourne ici comme programme Wayland natif, car cette session n'a pas XWayland. Wayland ne laisse pas un programme placer ses fenêtres ni les garder au-dessus des autres, l'horloge ne peut donc ni rester au premier plan, ni revenir là où vous l'avez laissée. Installez XWayland (paquet Debian xwayland) et redémarrez Rousewick pour avoir les deux.</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>fermeture avec des réglages non enregistrés : %1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>Rousewick se ferme, mais il n'a pas pu enregistrer ses réglages (%1). Les modifications faites depuis le dernier enregistrement sont perdues.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n'est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>le dossier d'exécution %1 n'est pas un dossier</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>le dossier d'exécution %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>le dossier d'exécution %1 est ouvert aux autres utilisateurs (mode %2, pas 0700)</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 est ouvert aux autres utilisateurs</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>impossible de verrouiller %1.lock</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>impossible d'écouter sur %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 n'est pas un dossier privé de cet utilisateur : %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 n'est pas un dossier privé de cet utilisateur</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>Rousewick ne tourne pas pour cet utilisateur et cet écran</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>le programme en cours ne répond pas</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>le programme qui écoute sur %1 appartient à un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>Utiliser ce dossier</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>Chaque sonnerie joue l'un des fichiers son du dossier affiché, un différent à chaque fois.</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>aucune zone de notification n'est disponible ; l'horloge tourne sans icône de notification.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck::Fetch</name>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>the answer is larger than %1 KiB</source>
        <translation>la réponse dépasse %1 Kio</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>pas de réponse à temps</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>statut HTTP %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>la réponse est trop grande</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>son assistant rousewick-wake n'est pas installé à côté de lui</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>seul un utilisateur au poste de cet ordinateur peut le régler pour réveiller (pas une connexion à distance ni un service)</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>cet ordinateur n'a pas d'horloge temps réel capable de le réveiller</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>il n'a pas le droit de réveiller l'ordinateur (la capacité cap_wake_alarm)</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>son assistant %1 ne peut pas être démarré (%2)</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>son minuteur de réveil n'a pas pu être réglé : %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>Rousewick a besoin d'une session de bureau (X11, ou Wayland avec XWayland)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n'est défini. Lancez-le depuis votre bureau, ou définissez DISPLAY.</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>il ne peut pas joindre l'écran X « %1 ».</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>cette session Wayland n'a pas XWayland, et la prise en charge de Wayland par Qt (paquet Debian qt6-wayland) n'est pas installée. Installez xwayland ou qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>Réglage de l'ordinateur pour qu'il se réveille pour l'alarme</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logo de Rousewick</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Aide de Rousewick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>frmAlarms</name>
    <message>
        <source>Rousewick Alarms</source>
        <translation>Alarmes Rousewick</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Ajouter une alarme</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Supprimer l'alarme</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>Sauter la prochaine</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>Omet seulement la prochaine sonnerie de l'alarme ; appuyez de nouveau pour qu'elle sonne quand même.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Heure d'alarme à régler</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>En semaine</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Le week-end</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>Sonne à la prochaine heure de ce type, puis se désactive d'elle-même.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Choisir le son</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>Son :</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Minutes de répétition</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>Répétition :</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>Répétitions permises</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>Combien de fois Répéter peut être choisi pour une même sonnerie ; ensuite seul Arrêter fait taire l'alarme.</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>Répétitions permises :</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>Montée progressive</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>Commence doucement et monte jusqu'au plein volume pendant cette durée, de nouveau après chaque répétition.</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>Montée progressive :</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Arrêter de sonner après</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>Sans réponse pendant cette durée, l'alarme se répète d'elle-même ; après sa dernière répétition, elle s'arrête et vous signale qu'elle a été manquée.</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>Arrêter de sonner après :</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>Le volume auquel joue le son de l'alarme ; une montée progressive monte jusqu'à lui.</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>Répétitions automatiques</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>Les modifications sont enregistrées au fur et à mesure.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>Répétitions automatiques :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation><numerusform>%n seconde</numerusform><numerusform>%n secondes</numerusform></translation>
    </message>
    <message>
        <source>Alarm Setup's alarm: not set</source>
        <translation>Alarme du Réglage de l'alarme : non réglée</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>(saute %1)</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>(une valeur enregistrée est illisible)</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>Celui de Rousewick</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>L'alarme du Réglage de l'alarme reste dans la liste ; désactivez-la plutôt.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>« %1 » n'est pas une heure. Tapez l'heure de l'alarme comme l'horloge l'affiche, par exemple %2, ou comme 7:30, 19:30 ou 19h30, ou choisissez une heure dans la liste. L'alarme reste à %3.</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>pas d'heure</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>Choisir le fichier audio de l'alarme</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>Fichiers audio (*.wav *.mp3 *.ogg *.flac)</translation>
    </message>
</context>
<context>
    <name>frmClock</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>La touche Menu ou Maj+F10 ouvre le menu de l'horloge ; Espace répète l'alarme et Échap l'arrête.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>Alarmes…</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>Arrêter l'alarme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>&amp;Afficher l'horloge</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>Double-cliquez pour afficher l'horloge</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>Impossible de réveiller l'ordinateur</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1, un réveil de bureau.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Réglage de l'alarme</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>Heure actuelle :</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>Heure d'alarme :</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>Son d'alarme :</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>Intervalle de répétition :</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>Choisir l'heure d'alarme</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>Intervalle de répétition en minutes</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Heure d'alarme à régler</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>Désactiver l'alarme</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>Lancer l'horloge à l'ouverture de session</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Régler l'alarme</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>Cliquez pour régler l'heure de réveil après avoir choisi l'heure d'alarme.</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Choisir le son</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>Parcourir pour choisir le son de l'alarme. Sans choix, le son par défaut est utilisé.</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>Régler la répétition</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>Cliquez pour régler la répétition après avoir choisi l'intervalle.</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Valider les réglages</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>Cliquez pour enregistrer les réglages et fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>Cliquez pour rechercher une mise à jour du programme. Une connexion à Internet est nécessaire.</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>reste réglée sur %1.</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>n'est pas réglée.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>« %1 » n'est pas une heure. Tapez l'heure de l'alarme comme l'horloge l'affiche, par exemple %2, ou comme 7:30, 19:30 ou 19h30, ou choisissez une heure dans la liste. L'alarme %3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>Aucun périphérique audio n'est disponible, l'alarme ne peut donc pas être entendue. Elle s'affichera quand même à %1.</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>Choisir le fichier audio de l'alarme</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>Fichiers audio (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>L'intervalle de répétition doit être un nombre entier de minutes de 1 à 32767. Il reste à %1.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>Gardez-le éveillé jusqu'à ce que l'alarme sonne.</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>Toutes les alarmes : prochaine %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>Toutes les alarmes : %1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Échap ou Entrée</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>Alarme : %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logo de Rousewick</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>frmUpChek</name>
    <message>
        <source>Rousewick Updater</source>
        <translation>Mise à jour de Rousewick</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>La dernière version est</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>État de la mise à jour</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>Mettre à jour Rousewick</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>Votre version de Rousewick est %1</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>Connexion au site de mise à jour indisponible. Vérifiez la connexion à Internet et réessayez plus tard.</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>Mise à jour disponible vers %1</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>Le programme de mise à jour %1 n'a pas pu être démarré (%2). Rousewick continue de tourner.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>l'horloge en cours a répondu « %1 »</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>le fichier de réglages %1 est illisible (%2).</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>Essayez « rousewick --help ».</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1 ; un second lancement ne trouvera pas celle-ci.</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>Rousewick ne peut pas enregistrer le réglage « %1 » : son texte fait %2 octets, et un réglage en contient au plus %3. La valeur précédente est conservée.</translation>
    </message>
</context>
</TS>