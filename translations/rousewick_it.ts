<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it_IT">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>Rousewick ha perso la sveglia impostata per le %1: a quell'ora (%2) il computer era spento o in sospensione, oppure Rousewick non era in esecuzione. Un computer in ibernazione (come fa suspend-then-hibernate dopo il suo ritardo) non può essere risvegliato da alcun timer.</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>La sveglia delle %1 potrebbe non essere udita: %2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>Alle %1 %2.</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>Sveglia: sono le %1. Nessun dispositivo audio è disponibile, quindi la sveglia non può essere udita.</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>Sveglia: il server audio è sparito, quindi la sveglia non può essere udita. Rousewick continua a cercare di raggiungerlo.</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>Sveglia: l'audio è tornato e la sveglia può essere di nuovo udita.</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1 (ha suonato %2, posticipata %3)</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 volta</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n volta</numerusform><numerusform>%n volte</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>Sveglia persa: %1. Nessuno l'ha spenta, quindi si è fermata da sola.</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>dura meno di un secondo</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>non è un file audio riproducibile</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>il file non si trova</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>la cartella non contiene alcun file audio riproducibile</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>Il suono della sveglia «%1» non può essere riprodotto (%2). Al suo posto suona il suono di sveglia di Rousewick.</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>Il suono di sveglia di Rousewick «%1» non può essere riprodotto (%2): l'installazione è danneggiata.%3 Reinstallare Rousewick la ripara.</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>Al suo posto suona il suono incorporato nel programma.</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>Nemmeno il suono di sveglia di Rousewick può essere riprodotto: la sveglia è muta. Controlla l'installazione.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>il valore salvato %1 non è leggibile; la sveglia di Impostazione sveglia suona in modo semplice finché non viene cambiata nella finestra Sveglie.</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>La sveglia %1 è disattivata: il suo valore salvato %2 non è leggibile. Resta così finché non cambi la sveglia.</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>Nessuna sveglia impostata.</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>Salta %1</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>Sta suonando: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>Posticipata fino alle %1; allora la sveglia suonerà di nuovo.</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>La sveglia continua a suonare finché non scegli Posticipa o Ferma; chiudere questa notifica non la ferma.</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>Non restano posticipi.</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>Resta 1 posticipo.</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>Resta %n posticipo.</numerusform><numerusform>Restano %n posticipi.</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>Mostra orologio</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>Sveglia persa: %1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Sveglia persa</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 g %2 h</translation>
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
        <translation>%1 (tra %2)</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>il suono «%1» non può essere riprodotto (%2), quindi suonerà quello di Rousewick; scegline un altro in Impostazione sveglia.</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>il suono di Rousewick non può essere riprodotto (%1): l'installazione è danneggiata; reinstalla Rousewick.</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>nessun server audio risponde (PulseAudio o PipeWire). Avvialo, oppure esci e rientra nella sessione.</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>il server audio non ha una scheda audio su cui suonare (la sua uscita è «%1»). Controlla che la scheda audio ci sia e non sia disattivata nelle impostazioni audio.</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>all'uscita audio «%1» non è collegato nulla. Collega gli altoparlanti o le cuffie, oppure scegli un'altra uscita.</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>l'uscita «%1» è silenziata: la sveglia la riattiverà mentre suona</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>l'uscita «%1» è al %2 %: la sveglia alzerà il volume mentre suona</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation><numerusform>%n minuto</numerusform><numerusform>%n minuti</numerusform></translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Cannot wake this computer from sleep: %1.</source>
        <translation>Impossibile risvegliare questo computer dalla sospensione: %1.</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>Tieni acceso il computer (non sospenderlo, lascia il coperchio aperto) finché la sveglia non suona.</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>Installare il pacchetto di Rousewick gli dà il diritto di risvegliare il computer; oppure, come root: setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>impossibile registrare in %1 quando le sveglie sono state guardate l'ultima volta (%2); dopo un riavvio, le sveglie perse nel frattempo potrebbero non essere segnalate.</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>Suono della sveglia</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 e %2 non possono essere indicati insieme</translation>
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
        <translation>Uso: rousewick [OPZIONE]
Una sveglia da scrivania. Senza opzioni avvia l'orologio, o mostra quello già
in esecuzione per questo utente e questo schermo.

Opzioni che agiscono sull'orologio in esecuzione:
  --show       mostra l'orologio (come «Mostra orologio» nel menu dell'area di notifica)
  --snooze     posticipa la sveglia che suona (come «Posticipa» nel menu dell'orologio)
  --shut-off   spegne la sveglia (come «Spegni sveglia»)
  --quit       salva le impostazioni dell'orologio e lo chiude (come «Esci»)
Queste terminano con stato 1 e un messaggio se nessun orologio è in esecuzione.
  --alarms     apre «Sveglie di Rousewick», avviando l'orologio se non ce n'è uno
  --next       stampa la prossima sveglia che suonerà, come «mar 07:00:00 Lavoro (tra
               7 h 12 min)» o «Nessuna sveglia impostata.», dall'orologio in esecuzione
               o dal file delle impostazioni

  --help       mostra questo aiuto ed esce
  --version    mostra la versione ed esce

Le impostazioni sono in $XDG_CONFIG_HOME/rousewick/registry.reg
(~/.config/rousewick/registry.reg se non indicato altrimenti).
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 è %2, non una cartella</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un file normale</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una pipe con nome (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non un file normale</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 non indica alcun file</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>impossibile raggiungere la cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>impossibile aprire la cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>impossibile esaminare %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 è un collegamento simbolico che appartiene a %2, non a te (%3), quindi Rousewick non lo segue. Rimuovilo, o crea lì un collegamento tuo.</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>impossibile leggere il collegamento %1</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1: troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 è %2, non un file di impostazioni; Rousewick lo lascia stare</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>impossibile sostituire %1: %2 (il suo nuovo testo è in %3)</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>Il file di impostazioni %1 era in scrittura quando Rousewick è terminato l'ultima volta, e non è stato possibile ripararlo (%2); il suo testo completo è in %3.</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>Il file di impostazioni %1 era in scrittura quando Rousewick è terminato l'ultima volta; il suo testo completo era stato messo da parte ed è stato ripristinato.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Colore…</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Campione di colore</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>leggerlo richiede %1 secondi, quindi la sveglia inizierebbe in ritardo</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 non può essere aperto: %2.</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>Appartiene a %1 con permessi %2, e Rousewick gira come %3. Per usarlo di nuovo, riprenditelo, per esempio con: sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>Al posto del file c'è una cartella; spostala.</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 è %2, non un file di impostazioni. Rousewick lo lascia stare; spostalo per salvare di nuovo le impostazioni.</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>il file è di %1 MiB, più dei %2 MiB consentiti a un file di impostazioni</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>nome di chiave non terminato</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>chiave radice sconosciuta</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>chiavi annidate a %1 livelli, più di %2</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>nome di valore non terminato</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>né una chiave né un valore: %1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>manca «=» dopo il nome del valore</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>dati del valore non compresi</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>più lunga di %1 caratteri</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>atteso «%1»</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>valore fuori da ogni chiave</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>il file è vuoto o non ha l'intestazione «%1»</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 è %2, non un file di Rousewick; viene lasciato stare</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>La playlist %1 non può essere aperta: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>La playlist %1 non può essere letta: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>La playlist %1 non può essere scritta: %2.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>L'oggetto non supporta questa proprietà o metodo</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>Impossibile cercare nella cartella %1.</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Oggetto richiesto</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>Rousewick non può salvare le sue impostazioni (%1). Continua con le impostazioni che ha, ma le modifiche fatte ora andranno perse alla chiusura.</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>Rousewick non può scrivere la sua voce di avvio all'accesso %1 (%2).</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>Rousewick non può usare il suo file di impostazioni. %1

Fino ad allora gira con le impostazioni predefinite e non salva modifiche; le impostazioni in quel file restano come sono.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>Il file di impostazioni %1 non può essere letto: %2.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>È stato conservato come %1.</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>Rousewick si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>Rousewick gira qui come programma Wayland nativo, perché questa sessione non ha XWayland. Wayland non permette a un programma di posizionare le proprie finestre né di tenerle sopra le altre, quindi l'orologio non può restare in primo piano né tornare dove l'hai lasciato. Installa XWayland (pacchetto Debian xwayland) e riavvia Rousewick per avere entrambe le cose.</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>chiusura con impostazioni non salvate: %1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>Rousewick si sta chiudendo, ma non ha potuto salvare le sue impostazioni (%1). Le modifiche fatte dall'ultimo salvataggio sono perse.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>la cartella di runtime %1 non è una cartella</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>la cartella di runtime %1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>la cartella di runtime %1 è aperta ad altri utenti (modo %2, non 0700)</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 è aperta ad altri utenti</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>impossibile bloccare %1.lock</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>impossibile restare in ascolto su %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 non è una cartella privata di questo utente: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 non è una cartella privata di questo utente</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>Rousewick non è in esecuzione per questo utente e questo schermo</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>il programma in esecuzione non risponde</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>il programma in ascolto su %1 è di un altro utente</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>Usa questa cartella</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>Ogni volta che suona, riproduce uno dei file audio della cartella mostrata, ogni volta uno diverso.</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>nessuna area di notifica disponibile; l'orologio gira senza icona nell'area di notifica.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck::Fetch</name>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>the answer is larger than %1 KiB</source>
        <translation>la risposta supera %1 KiB</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>nessuna risposta in tempo</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>stato HTTP %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>la risposta è troppo grande</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>il suo aiutante rousewick-wake non è installato accanto</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>solo un utente alla postazione di questo computer può impostarlo per risvegliare (non un accesso remoto né un servizio)</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>questo computer non ha un orologio in tempo reale che possa risvegliarlo</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>gli manca il diritto di risvegliare il computer (la capability cap_wake_alarm)</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>il suo aiutante %1 non può essere avviato (%2)</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>non è stato possibile impostare il suo timer di risveglio: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>Rousewick ha bisogno di una sessione desktop (X11, o Wayland con XWayland)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>né DISPLAY né WAYLAND_DISPLAY sono impostati. Avvialo dal desktop, o imposta DISPLAY.</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>non riesce a raggiungere il display X «%1».</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>questa sessione Wayland non ha XWayland, e il supporto Wayland di Qt (pacchetto Debian qt6-wayland) non è installato. Installa xwayland o qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>Impostazione del risveglio del computer per la sveglia</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logo di Rousewick</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Guida di Rousewick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>frmAlarms</name>
    <message>
        <source>Rousewick Alarms</source>
        <translation>Sveglie di Rousewick</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Sveglie</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Aggiungi sveglia</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Rimuovi sveglia</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>Salta la prossima</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>Salta solo il prossimo squillo della sveglia; premi di nuovo perché suoni comunque.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Ora della sveglia da impostare</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Feriali</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fine settimana</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>Suona alla prossima ora così, poi si disattiva da sola.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Etichetta:</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Scegli suono</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>Suono:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Minuti di posticipo</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>Posticipa:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>Posticipi consentiti</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>Quante volte si può premere Posticipa per uno squillo; poi solo Ferma zittisce la sveglia.</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>Posticipi consentiti:</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>Aumento graduale</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>Inizia piano e sale al volume pieno in questo tempo, di nuovo dopo ogni posticipo.</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>Aumento graduale:</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Smetti di suonare dopo</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>Senza risposta per questo tempo, la sveglia si posticipa da sola; dopo l'ultimo posticipo si ferma e ti dice che è stata persa.</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>Smetti di suonare dopo:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>Quanto forte suona la sveglia; un aumento graduale sale fino a questo.</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>Posticipi automatici</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>Le modifiche vengono salvate mentre le fai.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>Posticipi automatici:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation><numerusform>%n secondo</numerusform><numerusform>%n secondi</numerusform></translation>
    </message>
    <message>
        <source>Alarm Setup's alarm: not set</source>
        <translation>Sveglia di Impostazione sveglia: non impostata</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>(salta %1)</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>(un valore salvato non è leggibile)</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>Quello di Rousewick</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>La sveglia di Impostazione sveglia resta nell'elenco; disattivala invece.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>«%1» non è un'ora del giorno. Scrivi l'ora della sveglia come la mostra l'orologio, per esempio %2, o come 7:30 o 19:30, o scegli un'ora dall'elenco. La sveglia resta alle %3.</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>nessuna ora</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>Scegli il file audio per la sveglia</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>File audio (*.wav *.mp3 *.ogg *.flac)</translation>
    </message>
</context>
<context>
    <name>frmClock</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>Il tasto Menu o Maiusc+F10 apre il menu dell'orologio; Spazio posticipa la sveglia ed Esc la spegne.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>Sveglie…</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Riduci nell'area di notifica</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>Spegni sveglia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>&amp;Mostra orologio</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>Doppio clic per mostrare l'orologio</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>Impossibile risvegliare il computer</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1, una sveglia da scrivania.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Impostazione sveglia</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>Ora attuale:</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>Ora sveglia:</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>Suono sveglia:</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>Intervallo posticipo:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minuto/i</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>Scegli l'ora della sveglia</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>Intervallo di posticipo in minuti</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Ora della sveglia da impostare</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>Disattiva sveglia</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>Avvia l'orologio all'accesso</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Imposta sveglia</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>Fai clic per impostare l'ora del risveglio dopo aver scelto l'ora della sveglia.</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Scegli suono</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>Sfoglia per scegliere il suono della sveglia. Se non scegli nulla, si usa il suono predefinito.</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>Imposta posticipo</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>Fai clic per impostare il posticipo dopo aver scelto l'intervallo.</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Accetta impostazioni</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>Fai clic per salvare le impostazioni e chiudere questa finestra.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>Fai clic per cercare un aggiornamento del programma. Serve una connessione a Internet.</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>resta impostata alle %1.</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>non è impostata.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>«%1» non è un'ora del giorno. Scrivi l'ora della sveglia come la mostra l'orologio, per esempio %2, o come 7:30 o 19:30, o scegli un'ora dall'elenco. La sveglia %3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>Nessun dispositivo audio è disponibile, quindi la sveglia non può essere udita. Si mostrerà comunque alle %1.</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>Scegli il file audio per la sveglia</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>File audio (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>L'intervallo di posticipo deve essere un numero intero di minuti da 1 a 32767. Resta a %1.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>Tienilo acceso finché la sveglia non suona.</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>Tutte le sveglie: prossima %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>Tutte le sveglie: %1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Esc o Invio</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>Sveglia: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logo di Rousewick</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>frmUpChek</name>
    <message>
        <source>Rousewick Updater</source>
        <translation>Aggiornamento di Rousewick</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>L'ultima versione è</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stato dell'aggiornamento</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>Aggiorna Rousewick</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>La tua versione di Rousewick è %1</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>Errore di aggiornamento</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>Connessione al sito degli aggiornamenti non disponibile. Controlla la connessione a Internet e riprova più tardi.</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Ricerca degli aggiornamenti</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>Aggiornamento disponibile a %1</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>Non è stato possibile avviare il programma di aggiornamento %1 (%2). Rousewick continua a funzionare.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>l'orologio in esecuzione ha risposto «%1»</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>il file di impostazioni %1 non è leggibile (%2).</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>Prova «rousewick --help».</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1; un secondo avvio non troverà questo.</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>Rousewick non può salvare l'impostazione «%1»: il suo testo è lungo %2 byte, e un'impostazione ne contiene al massimo %3. Il valore precedente resta.</translation>
    </message>
</context>
</TS>