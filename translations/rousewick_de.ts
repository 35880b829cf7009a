<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>Rousewick hat den Wecker für %1 verpasst: Der Computer war zu dieser Zeit (%2) aus oder im Ruhezustand, oder Rousewick lief nicht. Ein Computer im Ruhezustand auf der Festplatte (wie ihn suspend-then-hibernate nach seiner Frist herbeiführt) kann von keinem Zeitgeber geweckt werden.</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>Der Wecker um %1 ist vielleicht nicht zu hören: %2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>Um %1 %2.</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>Wecker: Es ist %1. Kein Audiogerät ist verfügbar, daher ist der Wecker nicht zu hören.</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>Wecker: Der Audioserver ist weg, daher ist der Wecker nicht zu hören. Rousewick versucht weiter, ihn zu erreichen.</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>Wecker: Der Ton ist zurück, der Wecker ist wieder zu hören.</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1 (klingelte %2, schlummerte %3)</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1-mal</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n-mal</numerusform><numerusform>%n-mal</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>Verpasster Wecker: %1. Niemand hat ihn ausgeschaltet, daher hörte er von selbst auf.</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>er spielt weniger als eine Sekunde</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>es ist keine abspielbare Audiodatei</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>die Datei ist nicht zu finden</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>der Ordner enthält keine abspielbare Audiodatei</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>Der Weckton „%1“ kann nicht abgespielt werden (%2). Stattdessen spielt Rousewicks eigener Weckton.</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>Rousewicks Weckton „%1“ kann nicht abgespielt werden (%2): Die Installation ist beschädigt.%3 Eine Neuinstallation von Rousewick behebt das.</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>Stattdessen spielt der ins Programm eingebaute Ton.</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>Auch Rousewicks eigener Weckton kann nicht abgespielt werden: Der Wecker ist stumm. Prüfen Sie die Installation.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>der gespeicherte Wert %1 ist nicht lesbar; der Wecker der Weckereinstellungen klingelt auf einfache Weise, bis er im Fenster „Wecker“ geändert wird.</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>Wecker %1 ist aus: Sein gespeicherter Wert %2 ist nicht lesbar. Er bleibt so, bis Sie den Wecker ändern.</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>Kein Wecker gestellt.</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>%1 überspringen</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>Klingelt: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>Schlummern bis %1; dann klingelt der Wecker wieder.</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>Der Wecker klingelt weiter, bis Sie Schlummern oder Stopp wählen; das Schließen dieser Benachrichtigung stoppt ihn nicht.</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>Keine Schlummerpausen mehr übrig.</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>1 Schlummerpause ist übrig.</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>%n Schlummerpause ist übrig.</numerusform><numerusform>%n Schlummerpausen sind übrig.</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>Uhr anzeigen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>Verpasster Wecker: %1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Verpasster Wecker</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 T. %2 Std.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (in %2)</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>der Ton „%1“ kann nicht abgespielt werden (%2), daher klingelt Rousewicks eigener Ton; wählen Sie in den Weckereinstellungen einen anderen.</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>Rousewicks eigener Ton kann nicht abgespielt werden (%1): Die Installation ist beschädigt; installieren Sie Rousewick neu.</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>kein Audioserver antwortet (PulseAudio oder PipeWire). Starten Sie ihn, oder melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>der Audioserver hat keine Soundkarte zum Abspielen (seine Ausgabe ist „%1“). Prüfen Sie, ob die Soundkarte vorhanden und in den Audioeinstellungen nicht ausgeschaltet ist.</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>am Audioausgang „%1“ ist nichts angeschlossen. Schließen Sie Lautsprecher oder Kopfhörer an, oder wählen Sie einen anderen Ausgang.</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>der Ausgang „%1“ ist stummgeschaltet: Der Wecker hebt die Stummschaltung auf, solange er klingelt</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>der Ausgang „%1“ steht auf %2 %: Der Wecker dreht ihn lauter, solange er klingelt</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation><numerusform>%n Minute</numerusform><numerusform>%n Minuten</numerusform></translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Cannot wake this computer from sleep: %1.</source>
        <translation>Dieser Computer kann nicht aus dem Ruhezustand geweckt werden: %1.</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>Halten Sie den Computer wach (nicht in den Ruhezustand versetzen, Deckel offen lassen), bis der Wecker klingelt.</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>Die Installation des Pakets von Rousewick gibt ihm das Recht, den Computer zu wecken; oder als root: setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>kann nicht in %1 festhalten, wann die Wecker zuletzt angesehen wurden (%2); nach einem Neustart werden inzwischen verpasste Wecker vielleicht nicht gemeldet.</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>Alarmton</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 und %2 können nicht zusammen angegeben werden</translation>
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
        <translation>Aufruf: rousewick [OPTION]
Ein Wecker für den Desktop. Ohne Option startet er die Uhr oder zeigt die Uhr,
die für diesen Benutzer und diese Anzeige schon läuft.

Optionen für die laufende Uhr:
  --show       die Uhr zeigen (wie „Uhr anzeigen“ im Menü des Benachrichtigungsfelds)
  --snooze     den klingelnden Wecker schlummern lassen (wie „Schlummern“ im Menü der Uhr)
  --shut-off   den Wecker ausschalten (wie „Wecker ausschalten“)
  --quit       die Einstellungen der Uhr speichern und sie beenden (wie „Beenden“)
Diese enden mit Status 1 und einer Meldung, wenn keine Uhr läuft.
  --alarms     „Rousewick-Wecker“ öffnen und die Uhr starten, falls keine läuft
  --next       den nächsten Wecker ausgeben, etwa „Di. 07:00:00 Arbeit (in
               7 Std. 12 Min.)“ oder „Kein Wecker gestellt.“, von der laufenden Uhr
               oder aus der Einstellungsdatei

  --help       diese Hilfe zeigen und enden
  --version    die Version zeigen und enden

Die Einstellungen liegen in $XDG_CONFIG_HOME/rousewick/registry.reg
(standardmäßig ~/.config/rousewick/registry.reg).
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 ist %2, kein Ordner</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>eine normale Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 benennt keine Datei</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>der Ordner %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>%1 kann nicht untersucht werden: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 ist eine symbolische Verknüpfung, die %2 gehört, nicht Ihnen (%3), daher folgt Rousewick ihr nicht. Entfernen Sie sie, oder legen Sie dort eine eigene Verknüpfung an.</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>die Verknüpfung %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1: zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 ist %2, keine Einstellungsdatei; Rousewick lässt sie in Ruhe</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>%1 kann nicht ersetzt werden: %2 (sein neuer Text steht in %3)</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>Die Einstellungsdatei %1 wurde gerade geschrieben, als Rousewick zuletzt endete, und konnte nicht repariert werden (%2); ihr ganzer Text steht in %3.</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>Die Einstellungsdatei %1 wurde gerade geschrieben, als Rousewick zuletzt endete; ihr ganzer Text war beiseitegelegt und wurde zurückgeschrieben.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe …</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Farbmuster</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>das Lesen dauert %1 Sekunden, daher würde der Wecker zu spät beginnen</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>Sie gehört %1 mit den Rechten %2, und Rousewick läuft als %3. Um sie wieder zu nutzen, geben Sie sie sich zurück, zum Beispiel mit: sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>Wo die Datei sein sollte, steht ein Ordner; verschieben Sie ihn.</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 ist %2, keine Einstellungsdatei. Rousewick lässt sie in Ruhe; verschieben Sie sie, um wieder Einstellungen zu speichern.</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>die Datei ist %1 MiB groß, mehr als die %2 MiB, die eine Einstellungsdatei haben darf</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>nicht abgeschlossener Schlüsselname</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>unbekannter Wurzelschlüssel</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>Schlüssel %1 Ebenen tief verschachtelt, mehr als %2</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>nicht abgeschlossener Wertname</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>weder Schlüssel noch Wert: %1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>„=“ fehlt nach dem Wertnamen</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>Wertdaten nicht verstanden</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>„%1“ erwartet</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>Wert außerhalb jedes Schlüssels</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>die Datei ist leer oder hat keine Kopfzeile „%1“</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 ist %2, keine Datei von Rousewick; sie bleibt unberührt</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>Die Wiedergabeliste %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>Die Wiedergabeliste %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>Die Wiedergabeliste %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>Objekt unterstützt diese Eigenschaft oder Methode nicht</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>Der Ordner %1 kann nicht durchsucht werden.</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Objekt erforderlich</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>Rousewick kann seine Einstellungen nicht speichern (%1). Es läuft mit den vorhandenen Einstellungen weiter, aber jetzt vorgenommene Änderungen gehen beim Beenden verloren.</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>Rousewick kann seinen Autostart-Eintrag %1 nicht schreiben (%2).</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>Rousewick kann seine Einstellungsdatei nicht verwenden. %1

Bis dahin läuft es mit seinen Standardeinstellungen und speichert keine Änderungen; die Einstellungen in dieser Datei bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>Rousewick startet mit seinen Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>Rousewick läuft hier als natives Wayland-Programm, weil diese Sitzung kein XWayland hat. Wayland lässt ein Programm seine Fenster nicht selbst platzieren oder über anderen halten, daher kann die Uhr weder im Vordergrund bleiben noch dorthin zurückkehren, wo Sie sie gelassen haben. Installieren Sie XWayland (Debian-Paket xwayland) und starten Sie Rousewick neu, um beides zu haben.</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>Ende mit nicht gespeicherten Einstellungen: %1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>Rousewick wird beendet, konnte aber seine Einstellungen nicht speichern (%1). Die Änderungen seit dem letzten Speichern gehen verloren.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>der Laufzeitordner %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>der Laufzeitordner %1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>der Laufzeitordner %1 ist für andere Benutzer offen (Modus %2, nicht 0700)</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 ist für andere Benutzer offen</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>%1.lock kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>an %1 kann nicht gelauscht werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 ist kein privater Ordner dieses Benutzers: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 ist kein privater Ordner dieses Benutzers</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>Rousewick läuft nicht für diesen Benutzer und diese Anzeige</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>das laufende Programm antwortet nicht</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>das Programm, das an %1 lauscht, gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>Jedes Klingeln spielt eine der Audiodateien im angezeigten Ordner, jedes Mal eine andere.</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>kein Benachrichtigungsfeld verfügbar; die Uhr läuft ohne Symbol im Benachrichtigungsfeld.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck::Fetch</name>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the answer is larger than %1 KiB</source>
        <translation>die Antwort ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine Antwort in der Zeit</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>die Antwort ist zu groß</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>sein Helfer rousewick-wake ist nicht daneben installiert</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>nur ein Benutzer am eigenen Arbeitsplatz dieses Computers darf ihn zum Wecken stellen (keine entfernte Anmeldung und kein Dienst)</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>dieser Computer hat keine Echtzeituhr, die ihn wecken kann</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>ihm fehlt das Recht, den Computer zu wecken (die Fähigkeit cap_wake_alarm)</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>sein Helfer %1 kann nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>sein Weckzeitgeber konnte nicht gestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>Rousewick braucht eine Desktop-Sitzung (X11 oder Wayland mit XWayland)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Starten Sie es von Ihrem Desktop aus, oder setzen Sie DISPLAY.</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>es erreicht die X-Anzeige „%1“ nicht.</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>diese Wayland-Sitzung hat kein XWayland, und Qts Wayland-Unterstützung (Debian-Paket qt6-wayland) ist nicht installiert. Installieren Sie xwayland oder qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>Der Computer wird für den Wecker zum Aufwachen gestellt</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Rousewick-Logo</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Rousewick-Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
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
        <translation>Rousewick-Wecker</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Wecker hinzufügen</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Wecker entfernen</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>Nächsten überspringen</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>Lässt nur das nächste Klingeln des Weckers aus; erneut drücken, damit er doch klingelt.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Zu stellende Weckzeit</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Zeit :</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>Klingelt zur nächsten solchen Zeit und schaltet sich dann selbst aus.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Bezeichnung :</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Ton auswählen</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>Ton :</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Schlummerminuten</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>Schlummern :</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>Erlaubte Schlummerpausen</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>Wie oft Schlummern bei einem Klingeln gedrückt werden darf; danach bringt nur Stopp den Wecker zum Schweigen.</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>Erlaubte Schlummerpausen :</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>Sanftes Ansteigen</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>Beginnt leise und steigt über diese Zeit bis zur vollen Lautstärke an, nach jedem Schlummern erneut.</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>Sanftes Ansteigen :</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Klingeln beenden nach</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>So lange unbeantwortet, schlummert der Wecker von selbst; nach seiner letzten Schlummerpause hört er auf und meldet, dass er verpasst wurde.</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>Klingeln beenden nach :</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>Wie laut der Weckton spielt; ein sanftes Ansteigen steigt bis zu ihr an.</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Lautstärke :</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>Schlummert von selbst</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>Änderungen werden gespeichert, sobald Sie sie vornehmen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>Schlummert von selbst :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation><numerusform>%n Sekunde</numerusform><numerusform>%n Sekunden</numerusform></translation>
    </message>
    <message>
        <source>Alarm Setup's alarm: not set</source>
        <translation>Wecker der Weckereinstellungen: nicht gestellt</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>(überspringt %1)</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>(ein gespeicherter Wert ist nicht lesbar)</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>Rousewicks eigener</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>Der Wecker der Weckereinstellungen bleibt in der Liste; schalten Sie ihn stattdessen aus.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>„%1“ ist keine Uhrzeit. Geben Sie die Weckzeit so ein, wie die Uhr sie zeigt, etwa %2, oder als 7:30, 19:30 oder 7.30 Uhr, oder wählen Sie eine Stunde aus der Liste. Der Wecker bleibt auf %3.</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>keine Zeit</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>Audiodatei für den Wecker auswählen</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>Audiodateien (*.wav *.mp3 *.ogg *.flac)</translation>
    </message>
</context>
<context>
    <name>frmClock</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>Die Menütaste oder Umschalt+F10 öffnet das Menü der Uhr; die Leertaste lässt den Wecker schlummern, Esc schaltet ihn aus.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>Wecker …</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Ins Benachrichtigungsfeld minimieren</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>Wecker ausschalten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>Uhr &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>Doppelklick zeigt die Uhr</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>Computer kann nicht geweckt werden</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1, ein Wecker für den Desktop.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Weckereinstellungen</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>Uhrzeit :</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>Weckzeit :</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>Weckton :</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>Schlummerzeit :</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>Weckzeit wählen</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>Schlummerzeit in Minuten</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Zu stellende Weckzeit</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>Wecker deaktivieren</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>Uhr beim Anmelden starten</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Wecker stellen</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>Klicken, um die Weckzeit zu stellen, nachdem Sie sie gewählt haben.</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Ton auswählen</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>Durchsuchen, um einen Weckton auszuwählen. Ohne Auswahl wird der Standardton verwendet.</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>Schlummerzeit stellen</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>Klicken, um die Schlummerzeit zu stellen, nachdem Sie sie gewählt haben.</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>Klicken, um die Einstellungen zu speichern und dieses Fenster zu schließen.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Aktualisierung suchen</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>Klicken, um nach einer neuen Programmversion zu suchen. Eine Internetverbindung ist nötig.</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>bleibt auf %1 gestellt.</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>ist nicht gestellt.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>„%1“ ist keine Uhrzeit. Geben Sie die Weckzeit so ein, wie die Uhr sie zeigt, etwa %2, oder als 7:30, 19:30 oder 7.30 Uhr, oder wählen Sie eine Stunde aus der Liste. Der Wecker %3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>Kein Audiogerät ist verfügbar, daher ist der Wecker nicht zu hören. Er zeigt sich trotzdem um %1.</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>Audiodatei für den Weckton auswählen</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>Audiodateien (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>Die Schlummerzeit muss eine ganze Zahl von Minuten zwischen 1 und 32767 sein. Sie bleibt bei %1.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>Halten Sie ihn wach, bis der Wecker klingelt.</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>Alle Wecker: nächster %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>Alle Wecker: %1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Esc oder Eingabe</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>Wecker: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Rousewick-Logo</translation>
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
        <translation>Rousewick-Aktualisierung</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>Neueste Version ist</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Aktualisierungsstatus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Aktualisierung suchen</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>Rousewick aktualisieren</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>Ihre Rousewick-Version ist %1</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>Aktualisierungsfehler</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>Verbindung zur Aktualisierungsseite nicht verfügbar. Prüfen Sie die Internetverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Suche nach Aktualisierungen</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>Aktualisierung verfügbar auf %1</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>Keine Aktualisierungen verfügbar</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>Das Aktualisierungsprogramm %1 konnte nicht gestartet werden (%2). Rousewick läuft weiter.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>die laufende Uhr antwortete „%1“</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>die Einstellungsdatei %1 ist nicht lesbar (%2).</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>Versuchen Sie „rousewick --help“.</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1; ein zweiter Start wird diese Uhr nicht finden.</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>Rousewick kann die Einstellung „%1“ nicht speichern: Ihr Text ist %2 Bytes lang, und eine Einstellung fasst höchstens %3. Der vorige Wert bleibt erhalten.</translation>
    </message>
</context>
</TS>