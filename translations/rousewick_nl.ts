<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl_NL">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>Rousewick heeft de wekker voor %1 gemist: de computer stond op dat moment (%2) uit of in de slaapstand, of Rousewick draaide niet. Een computer in sluimerstand (zoals suspend-then-hibernate na zijn wachttijd doet) kan door geen enkele timer worden gewekt.</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>De wekker om %1 is misschien niet te horen: %2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>Om %1 %2.</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>Wekker: het is %1. Er is geen geluidsapparaat beschikbaar, dus de wekker is niet te horen.</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>Wekker: de geluidsserver is weg, dus de wekker is niet te horen. Rousewick blijft proberen hem te bereiken.</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>Wekker: het geluid is terug en de wekker is weer te horen.</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1 (ging %2, gesluimerd %3)</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 keer</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n keer</numerusform><numerusform>%n keer</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>Gemiste wekker: %1. Niemand heeft hem uitgezet, dus hij stopte vanzelf.</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>het speelt korter dan een seconde</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>het is geen afspeelbaar geluidsbestand</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>het bestand is niet te vinden</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>de map bevat geen afspeelbaar geluidsbestand</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>Het wekgeluid ‘%1’ kan niet worden afgespeeld (%2). Het eigen wekgeluid van Rousewick speelt in plaats daarvan.</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>Het wekgeluid van Rousewick ‘%1’ kan niet worden afgespeeld (%2): de installatie is beschadigd.%3 Rousewick opnieuw installeren verhelpt dit.</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>Het in het programma ingebouwde geluid speelt in plaats daarvan.</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>Ook het eigen wekgeluid van Rousewick kan niet worden afgespeeld: de wekker is stil. Controleer de installatie.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>de opgeslagen waarde %1 is niet leesbaar; de wekker van Wekker instellen gaat op de eenvoudige manier af tot hij in het venster Wekkers wordt gewijzigd.</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>Wekker %1 staat uit: zijn opgeslagen waarde %2 is niet leesbaar. Hij blijft zo tot u de wekker wijzigt.</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>Er is geen wekker ingesteld.</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>%1 overslaan</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>Gaat af: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>Sluimeren tot %1; dan gaat de wekker weer af.</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>De wekker blijft afgaan tot u Sluimeren of Stoppen kiest; deze melding sluiten stopt hem niet.</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>Er zijn geen sluimerbeurten meer over.</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>Er is 1 sluimerbeurt over.</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>Er is %n sluimerbeurt over.</numerusform><numerusform>Er zijn %n sluimerbeurten over.</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>Klok tonen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>Gemiste wekker: %1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Gemiste wekker</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 d %2 u</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (over %2)</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>het geluid ‘%1’ kan niet worden afgespeeld (%2), dus gaat het eigen geluid van Rousewick af; kies een ander in Wekker instellen.</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>het eigen geluid van Rousewick kan niet worden afgespeeld (%1): de installatie is beschadigd; installeer Rousewick opnieuw.</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>geen geluidsserver antwoordt (PulseAudio of PipeWire). Start hem, of meld u af en weer aan.</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>de geluidsserver heeft geen geluidskaart om op af te spelen (zijn uitvoer is ‘%1’). Controleer of de geluidskaart aanwezig is en niet uitgeschakeld in de geluidsinstellingen.</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>er is niets aangesloten op de geluidsuitvoer ‘%1’. Sluit de luidsprekers of koptelefoon aan, of kies een andere uitvoer.</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>de uitvoer ‘%1’ is gedempt: de wekker heft het dempen op zolang hij afgaat</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>de uitvoer ‘%1’ staat op %2 %: de wekker zet hem harder zolang hij afgaat</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation><numerusform>%n minuut</numerusform><numerusform>%n minuten</numerusform></translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Cannot wake this computer from sleep: %1.</source>
        <translation>Deze computer kan niet uit de slaapstand worden gewekt: %1.</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>Houd de computer wakker (niet in de slaapstand zetten, klep open laten) tot de wekker afgaat.</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>Het pakket van Rousewick installeren geeft het het recht de computer te wekken; of, als root: setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>kan niet in %1 bijhouden wanneer de wekkers het laatst zijn bekeken (%2); na een herstart worden wekkers die intussen zijn gemist misschien niet gemeld.</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>Wekgeluid</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 en %2 kunnen niet samen worden opgegeven</translation>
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
        <translation>Gebruik: rousewick [OPTIE]
Een wekker voor het bureaublad. Zonder optie start hij de klok, of toont hij de klok
die al draait voor deze gebruiker en dit scherm.

Opties voor de draaiende klok:
  --show       de klok tonen (zoals ‘Klok tonen’ in het menu van het systeemvak)
  --snooze     de afgaande wekker laten sluimeren (zoals ‘Sluimeren’ in het menu van de klok)
  --shut-off   de wekker uitzetten (zoals ‘Wekker uitzetten’)
  --quit       de instellingen van de klok opslaan en hem afsluiten (zoals ‘Afsluiten’)
Deze eindigen met status 1 en een melding als er geen klok draait.
  --alarms     ‘Rousewick-wekkers’ openen en de klok starten als er geen draait
  --next       de volgende wekker tonen die afgaat, zoals ‘di 07:00:00 Werk (over
               7 u 12 min)’ of ‘Er is geen wekker ingesteld.’, van de draaiende klok
               of uit het instellingenbestand

  --help       deze hulp tonen en stoppen
  --version    de versie tonen en stoppen

De instellingen staan in $XDG_CONFIG_HOME/rousewick/registry.reg
(standaard ~/.config/rousewick/registry.reg).
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 is %2, geen map</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>een gewoon bestand</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>een benoemde pijp (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 noemt geen bestand</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>kan de map %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>kan de map %1 niet bereiken: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>kan de map %1 niet openen: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>kan %1 niet bekijken: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 is een symbolische koppeling die van %2 is, niet van u (%3), dus Rousewick volgt hem niet. Verwijder hem, of maak daar een eigen koppeling.</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>kan de koppeling %1 niet lezen</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1: te veel niveaus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 is %2, geen instellingenbestand; Rousewick laat het met rust</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>kan %1 niet vervangen: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>kan %1 niet vervangen: %2 (de nieuwe tekst staat in %3)</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>Het instellingenbestand %1 werd geschreven toen Rousewick het laatst stopte, en kon niet worden hersteld (%2); de hele tekst staat in %3.</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>Het instellingenbestand %1 werd geschreven toen Rousewick het laatst stopte; de hele tekst was apart gezet en is teruggezet.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Kleur…</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Kleurvoorbeeld</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>het lezen duurt %1 seconden, dus de wekker zou te laat beginnen</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>Het is van %1 met rechten %2, en Rousewick draait als %3. Om het weer te gebruiken, geef het aan uzelf terug, bijvoorbeeld met: sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>Waar het bestand hoort, staat een map; verplaats die.</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 is %2, geen instellingenbestand. Rousewick laat het met rust; verplaats het om weer instellingen op te slaan.</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>het bestand is %1 MiB, meer dan de %2 MiB die een instellingenbestand mag zijn</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>onafgesloten sleutelnaam</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>onbekende hoofdsleutel</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>sleutels %1 niveaus diep genest, meer dan %2</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>onafgesloten waardenaam</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>geen sleutel of waarde: %1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>‘=’ ontbreekt na de waardenaam</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>waardegegevens niet begrepen</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>langer dan %1 tekens</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>‘%1’ verwacht</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>waarde buiten elke sleutel</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>het bestand is leeg of heeft geen kop ‘%1’</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 is %2, geen bestand dat Rousewick bijhoudt; het blijft ongemoeid</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Types komen niet overeen</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>De afspeellijst %1 kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>De afspeellijst %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>De afspeellijst %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>geen bestandsnaam</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>Object ondersteunt deze eigenschap of methode niet</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>De map %1 kan niet worden doorzocht.</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Object vereist</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>Rousewick kan zijn instellingen niet opslaan (%1). Het draait door met de instellingen die het heeft, maar wijzigingen die u nu maakt gaan verloren als het stopt.</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>Rousewick kan zijn item voor starten bij aanmelden %1 niet schrijven (%2).</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>Rousewick kan zijn instellingenbestand niet gebruiken. %1

Tot dan draait het met zijn standaardinstellingen en slaat het geen wijzigingen op; de instellingen in dat bestand blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>Het instellingenbestand %1 kon niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Het is bewaard als %1.</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>Rousewick start met zijn standaardinstellingen.</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>Rousewick draait hier als eigen Wayland-programma, omdat deze sessie geen XWayland heeft. Wayland laat een programma zijn vensters niet zelf plaatsen of boven andere houden, dus de klok kan niet bovenop blijven, noch terugkomen waar u hem liet. Installeer XWayland (Debian-pakket xwayland) en start Rousewick opnieuw om beide te hebben.</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>stoppen met niet-opgeslagen instellingen: %1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>Rousewick stopt, maar kon zijn instellingen niet opslaan (%1). De wijzigingen sinds het laatste opslaan zijn verloren.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>de runtimemap %1 is geen map</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>de runtimemap %1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>de runtimemap %1 staat open voor andere gebruikers (modus %2, niet 0700)</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>kan %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 staat open voor andere gebruikers</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>kan %1.lock niet vergrendelen</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>kan niet luisteren op %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 is geen privémap van deze gebruiker: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 is geen privémap van deze gebruiker</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>Rousewick draait niet voor deze gebruiker en dit scherm</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>het draaiende programma antwoordt niet</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>het programma dat op %1 luistert, is van een andere gebruiker</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>Deze map gebruiken</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>Elke keer speelt een van de geluidsbestanden in de getoonde map, telkens een andere.</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>er is geen systeemvak beschikbaar; de klok draait zonder pictogram in het systeemvak.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck::Fetch</name>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>the answer is larger than %1 KiB</source>
        <translation>het antwoord is groter dan %1 KiB</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>geen antwoord op tijd</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-status %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>het antwoord is te groot</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>zijn hulpprogramma rousewick-wake is er niet naast geïnstalleerd</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>alleen een gebruiker aan de eigen werkplek van deze computer mag hem instellen om te wekken (geen aanmelding op afstand of dienst)</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>deze computer heeft geen realtimeklok die hem kan wekken</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>het mist het recht om de computer te wekken (de capability cap_wake_alarm)</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>zijn hulpprogramma %1 kan niet worden gestart (%2)</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>zijn wektimer kon niet worden ingesteld: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>Rousewick heeft een bureaubladsessie nodig (X11, of Wayland met XWayland)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld. Start het vanaf uw bureaublad, of stel DISPLAY in.</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>het kan het X-scherm ‘%1’ niet bereiken.</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>deze Wayland-sessie heeft geen XWayland, en de Wayland-ondersteuning van Qt (Debian-pakket qt6-wayland) is niet geïnstalleerd. Installeer xwayland of qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>De computer wordt ingesteld om te ontwaken voor de wekker</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Rousewick-logo</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Rousewick-hulp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>frmAlarms</name>
    <message>
        <source>Rousewick Alarms</source>
        <translation>Rousewick-wekkers</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Wekkers</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Wekker toevoegen</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Wekker verwijderen</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>Volgende overslaan</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>Laat alleen de volgende keer van de wekker weg; druk nogmaals om hem toch te laten afgaan.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>In te stellen wektijd</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Weekend</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>Gaat af op het volgende zulke tijdstip en zet zichzelf dan uit.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Geluid kiezen</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>Geluid:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Sluimerminuten</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>Sluimeren:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Geen limiet</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>Toegestane sluimerbeurten</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>Hoe vaak Sluimeren per keer afgaan mag worden ingedrukt; daarna laat alleen Stoppen de wekker zwijgen.</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>Toegestane sluimerbeurten:</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>Geleidelijk harder</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>Begint zacht en wordt in deze tijd harder tot het volle volume, opnieuw na elke sluimerbeurt.</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>Geleidelijk harder:</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Stoppen met afgaan na</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>Zo lang onbeantwoord, gaat de wekker zelf sluimeren; na zijn laatste sluimerbeurt stopt hij en meldt hij dat hij is gemist.</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>Stoppen met afgaan na:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>Hoe luid het wekgeluid speelt; geleidelijk harder gaat tot dit volume.</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>Sluimert vanzelf</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>Wijzigingen worden opgeslagen terwijl u ze maakt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>Sluimert vanzelf:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation><numerusform>%n seconde</numerusform><numerusform>%n seconden</numerusform></translation>
    </message>
    <message>
        <source>Alarm Setup's alarm: not set</source>
        <translation>Wekker van Wekker instellen: niet ingesteld</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>(slaat %1 over)</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>(een opgeslagen waarde is niet leesbaar)</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>Het eigen geluid van Rousewick</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>De wekker van Wekker instellen blijft in de lijst; zet hem in plaats daarvan uit.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>‘%1’ is geen tijdstip. Typ de wektijd zoals de klok hem toont, bijvoorbeeld %2, of als 7:30, 19:30 of 7.30 u, of kies een uur uit de lijst. De wekker blijft op %3.</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>geen tijd</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>Geluidsbestand voor de wekker kiezen</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>Geluidsbestanden (*.wav *.mp3 *.ogg *.flac)</translation>
    </message>
</context>
<context>
    <name>frmClock</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>De menutoets of Shift+F10 opent het menu van de klok; Spatie laat de wekker sluimeren en Esc zet hem uit.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>Wekkers…</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>Wekker uitzetten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>Klok &amp;tonen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>Dubbelklik om de klok te tonen</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>Kan de computer niet wekken</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1, een wekker voor het bureaublad.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Wekker instellen</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>Kloktijd:</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>Wektijd:</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>Wekgeluid:</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>Sluimertijd:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minuut/minuten</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>Wektijd kiezen</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>Sluimertijd in minuten</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>In te stellen wektijd</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>Wekker uitschakelen</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>Klok starten bij aanmelden</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Wekker instellen</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>Klik om de wektijd in te stellen nadat u die hebt gekozen.</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Geluid kiezen</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>Bladeren om een wekgeluid te kiezen. Zonder keuze wordt het standaardgeluid gebruikt.</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>Sluimertijd instellen</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>Klik om de sluimertijd in te stellen nadat u die hebt gekozen.</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Instellingen aanvaarden</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>Klik om de instellingen op te slaan en dit venster te sluiten.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Naar update zoeken</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>Klik om naar een update van het programma te zoeken. Een internetverbinding is nodig.</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>blijft ingesteld op %1.</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>is niet ingesteld.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>‘%1’ is geen tijdstip. Typ de wektijd zoals de klok hem toont, bijvoorbeeld %2, of als 7:30, 19:30 of 7.30 u, of kies een uur uit de lijst. De wekker %3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>Er is geen geluidsapparaat beschikbaar, dus de wekker is niet te horen. Hij toont zich toch om %1.</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>Geluidsbestand voor de wekker kiezen</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>Geluidsbestanden (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>De sluimertijd moet een geheel aantal minuten van 1 tot 32767 zijn. Hij blijft op %1.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>Houd hem wakker tot de wekker afgaat.</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>Alle wekkers: volgende %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>Alle wekkers: %1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Esc of Enter</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>Wekker: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Rousewick-logo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>frmUpChek</name>
    <message>
        <source>Rousewick Updater</source>
        <translation>Rousewick-updater</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>Nieuwste versie is</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Updatestatus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Naar update zoeken</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>Rousewick bijwerken</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>Uw Rousewick-versie is %1</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>Updaterfout</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>Verbinding met de updatesite niet beschikbaar. Controleer de internetverbinding en probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>Update beschikbaar naar %1</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>Geen updates beschikbaar</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>De updater %1 kon niet worden gestart (%2). Rousewick blijft draaien.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>de draaiende klok antwoordde ‘%1’</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>het instellingenbestand %1 is niet leesbaar (%2).</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>Probeer ‘rousewick --help’.</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1; een tweede start zal deze niet vinden.</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>Rousewick kan de instelling ‘%1’ niet opslaan: de tekst is %2 bytes lang, en een instelling bevat er hoogstens %3. De vorige waarde blijft behouden.</translation>
    </message>
</context>
</TS>