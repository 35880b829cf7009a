<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>Rousewick no pudo hacer sonar la alarma de las %1: el equipo estaba apagado o suspendido, o Rousewick no estaba en marcha, a esa hora (%2). Un equipo que hiberna (como hace suspend-then-hibernate tras su plazo) no puede ser despertado por ningún temporizador.</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>Puede que la alarma de las %1 no se oiga: %2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>A las %1, %2.</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>Alarma: son las %1. No hay ningún dispositivo de sonido disponible, así que la alarma no se puede oír.</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>Alarma: el servidor de sonido ha desaparecido, así que la alarma no se puede oír. Rousewick sigue intentando conectar con él.</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>Alarma: el sonido ha vuelto y la alarma se puede oír de nuevo.</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1 (sonó %2, pospuesta %3)</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 vez</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n vez</numerusform><numerusform>%n veces</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>Alarma perdida: %1. Nadie la apagó, así que se detuvo sola.</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>suena menos de un segundo</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>no es un archivo de sonido que se pueda reproducir</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>no se encuentra el archivo</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>la carpeta no contiene ningún archivo de sonido reproducible</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>El sonido de alarma «%1» no se puede reproducir (%2). En su lugar suena el sonido de alarma propio de Rousewick.</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>El sonido de alarma de Rousewick «%1» no se puede reproducir (%2): la instalación está dañada.%3 Reinstalar Rousewick lo arregla.</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>En su lugar suena el sonido integrado en el programa.</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>Tampoco se puede reproducir el sonido de alarma propio de Rousewick: la alarma está muda. Compruebe la instalación.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>el valor guardado %1 no se puede leer; la alarma de Ajuste de alarma suena de la forma sencilla hasta que se cambie en la ventana Alarmas.</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>La alarma %1 está desactivada: su valor guardado %2 no se puede leer. Se conserva tal cual hasta que cambie la alarma.</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>No hay ninguna alarma puesta.</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>Omitir %1</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>Sonando: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>Pospuesta hasta las %1; entonces la alarma volverá a sonar.</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>La alarma sigue sonando hasta que elija Posponer o Detener; cerrar este aviso no la detiene.</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>No quedan aplazamientos.</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>Queda 1 aplazamiento.</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>Queda %n aplazamiento.</numerusform><numerusform>Quedan %n aplazamientos.</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>Mostrar reloj</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>Alarma perdida: %1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Alarma perdida</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 d %2 h</translation>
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
        <translation>%1 (dentro de %2)</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>el sonido «%1» no se puede reproducir (%2), así que sonará el sonido propio de Rousewick; elija otro en Ajuste de alarma.</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>el sonido propio de Rousewick no se puede reproducir (%1): la instalación está dañada; reinstale Rousewick.</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>no responde ningún servidor de sonido (PulseAudio o PipeWire). Inícielo, o cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>el servidor de sonido no tiene tarjeta de sonido en la que reproducir (su salida es «%1»). Compruebe que la tarjeta de sonido está presente y no está desactivada en la configuración de sonido.</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>no hay nada conectado a la salida de sonido «%1». Conecte los altavoces o los auriculares, o elija otra salida.</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>la salida «%1» está silenciada: la alarma quitará el silencio mientras suena</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>la salida «%1» está al %2 %: la alarma subirá el volumen mientras suena</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation><numerusform>%n minuto</numerusform><numerusform>%n minutos</numerusform></translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Cannot wake this computer from sleep: %1.</source>
        <translation>No se puede despertar este equipo de la suspensión: %1.</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>Mantenga el equipo despierto (no lo suspenda, deje la tapa abierta) hasta que suene la alarma.</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>Instalar el paquete de Rousewick le da derecho a despertar el equipo; o, como root: setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>no se puede guardar en %1 cuándo se miraron las alarmas por última vez (%2); tras un reinicio, puede que no se avise de las alarmas perdidas mientras tanto.</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>Sonido de alarma</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 y %2 no se pueden indicar a la vez</translation>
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
        <translation>Uso: rousewick [OPCIÓN]
Un despertador de escritorio. Sin opciones, inicia el reloj o muestra el que ya
está en marcha para este usuario y esta pantalla.

Opciones que actúan sobre el reloj en marcha:
  --show       mostrar el reloj (como «Mostrar reloj» en el menú de la bandeja)
  --snooze     posponer la alarma que suena (como «Posponer» en el menú del reloj)
  --shut-off   apagar la alarma (como «Apagar alarma»)
  --quit       guardar los ajustes del reloj y cerrarlo (como «Salir»)
Estas terminan con estado 1 y un mensaje si no hay ningún reloj en marcha.
  --alarms     abrir «Alarmas de Rousewick», iniciando el reloj si no hay ninguno
  --next       mostrar la próxima alarma que sonará, como «mar 7:00:00 Trabajo (dentro de
               7 h 12 min)» o «No hay ninguna alarma puesta.», del reloj en marcha
               o del archivo de ajustes

  --help       mostrar esta ayuda y terminar
  --version    mostrar la versión y terminar

Los ajustes se guardan en $XDG_CONFIG_HOME/rousewick/registry.reg
(~/.config/rousewick/registry.reg de forma predeterminada).
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 es %2, no una carpeta</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un archivo normal</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 no nombra ningún archivo</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>no se puede llegar a la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>no se puede abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>no se puede examinar %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 es un enlace simbólico que pertenece a %2, no a usted (%3), así que Rousewick no lo sigue. Elimínelo, o cree allí un enlace propio.</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>no se puede leer el enlace %1</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1: demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 es %2, no un archivo de ajustes; Rousewick no lo toca</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>no se puede reemplazar %1: %2 (su texto nuevo está en %3)</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>El archivo de ajustes %1 se estaba escribiendo cuando Rousewick terminó por última vez, y no se pudo reparar (%2); su texto completo está en %3.</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>El archivo de ajustes %1 se estaba escribiendo cuando Rousewick terminó por última vez; su texto completo se había apartado y se ha restaurado.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Color…</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Muestra de color</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>tarda %1 segundos en leerse, así que la alarma empezaría tarde</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>Pertenece a %1 con permisos %2, y Rousewick se ejecuta como %3. Para volver a usarlo, recupere su propiedad, por ejemplo con: sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>Hay una carpeta donde debería estar el archivo; muévala a otro sitio.</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 es %2, no un archivo de ajustes. Rousewick no lo toca; muévalo a otro sitio para volver a guardar ajustes.</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>el archivo ocupa %1 MiB, más de los %2 MiB que puede ocupar un archivo de ajustes</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>nombre de clave sin terminar</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>clave raíz desconocida</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>claves anidadas a %1 niveles, más de %2</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>nombre de valor sin terminar</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>ni clave ni valor: %1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>falta «=» tras el nombre del valor</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>datos del valor no comprendidos</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>más de %1 caracteres</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>se esperaba «%1»</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>valor fuera de toda clave</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>el archivo está vacío o no tiene la cabecera «%1»</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 es %2, no un archivo que guarde Rousewick; se deja como está</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>La lista de reproducción %1 no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>La lista de reproducción %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>La lista de reproducción %1 no se puede escribir: %2.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>sin nombre de archivo</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>El objeto no admite esta propiedad o método</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>No se puede buscar en la carpeta %1.</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Se requiere un objeto</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>Rousewick no puede guardar sus ajustes (%1). Sigue funcionando con los ajustes que tiene, pero los cambios hechos ahora se perderán al cerrarse.</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>Rousewick no puede escribir su entrada de inicio de sesión %1 (%2).</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>Rousewick no puede usar su archivo de ajustes. %1

Mientras tanto funciona con sus ajustes predeterminados y no guarda cambios; los ajustes de ese archivo se conservan tal cual.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>No se pudo leer el archivo de ajustes %1: %2.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Se ha conservado como %1.</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>Rousewick se inicia con sus ajustes predeterminados.</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>Rousewick funciona aquí como programa nativo de Wayland, porque esta sesión no tiene XWayland. Wayland no deja que un programa coloque sus propias ventanas ni las mantenga sobre las demás, así que el reloj no puede quedarse encima ni volver a donde lo dejó. Instale XWayland (paquete de Debian xwayland) y vuelva a iniciar Rousewick para tener ambas cosas.</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>cerrando con los ajustes sin guardar: %1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>Rousewick se está cerrando, pero no pudo guardar sus ajustes (%1). Se pierden los cambios hechos desde la última vez que guardó.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>la carpeta de ejecución %1 no es una carpeta</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>la carpeta de ejecución %1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>la carpeta de ejecución %1 está abierta a otros usuarios (modo %2, no 0700)</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 está abierta a otros usuarios</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>no se puede bloquear %1.lock</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 no es una carpeta privada de este usuario: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 no es una carpeta privada de este usuario</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>Rousewick no está en marcha para este usuario y esta pantalla</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>el programa en marcha no responde</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>el programa que escucha en %1 es de otro usuario</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta carpeta</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>Cada vez que suena, reproduce uno de los archivos de sonido de la carpeta mostrada, uno distinto cada vez.</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>no hay área de notificación disponible; el reloj funciona sin icono en la bandeja.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck::Fetch</name>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the answer is larger than %1 KiB</source>
        <translation>la respuesta supera los %1 KiB</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sin respuesta a tiempo</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>estado HTTP %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>la respuesta es demasiado grande</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>su asistente rousewick-wake no está instalado junto a él</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>solo un usuario en el puesto propio de este equipo puede ponerlo para despertar (no una sesión remota ni un servicio)</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>este equipo no tiene un reloj de tiempo real que pueda despertarlo</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>le falta el derecho a despertar el equipo (la capacidad cap_wake_alarm)</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>su asistente %1 no se puede iniciar (%2)</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>no se pudo poner su temporizador de despertar: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>Rousewick necesita una sesión de escritorio (X11, o Wayland con XWayland)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>no está definida ni DISPLAY ni WAYLAND_DISPLAY. Inícielo desde su escritorio, o defina DISPLAY.</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>no puede llegar a la pantalla X «%1».</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>esta sesión de Wayland no tiene XWayland, y el soporte de Wayland de Qt (paquete de Debian qt6-wayland) no está instalado. Instale xwayland o qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>Poniendo el equipo para que despierte para la alarma</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logotipo de Rousewick</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Ayuda de Rousewick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>frmAlarms</name>
    <message>
        <source>Rousewick Alarms</source>
        <translation>Alarmas de Rousewick</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Añadir alarma</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Quitar alarma</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>Omitir la próxima</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>Omite solo el próximo aviso de la alarma; pulse de nuevo para que suene igualmente.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Hora de alarma a poner</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Entre semana</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fin de semana</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>Suena a la próxima hora así y luego se desactiva sola.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Elegir sonido</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Minutos de aplazamiento</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>Posponer:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>Aplazamientos permitidos</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>Cuántas veces se puede pulsar Posponer en un mismo aviso; después solo Detener silencia la alarma.</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>Aplazamientos permitidos:</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>Subida gradual</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>Empieza bajo y sube hasta el volumen máximo durante este tiempo, de nuevo tras cada aplazamiento.</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>Subida gradual:</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Dejar de sonar tras</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>Sin respuesta durante este tiempo, la alarma se pospone sola; tras su último aplazamiento se detiene y le avisa de que se perdió.</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>Dejar de sonar tras:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>Lo fuerte que suena la alarma; una subida gradual sube hasta él.</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>Aplazamientos automáticos</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>Los cambios se guardan a medida que los hace.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>Aplazamientos automáticos:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation><numerusform>%n segundo</numerusform><numerusform>%n segundos</numerusform></translation>
    </message>
    <message>
        <source>Alarm Setup's alarm: not set</source>
        <translation>Alarma de Ajuste de alarma: sin poner</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>(omite %1)</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>(un valor guardado no se puede leer)</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>El propio de Rousewick</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>La alarma de Ajuste de alarma se queda en la lista; desactívela en su lugar.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>«%1» no es una hora del día. Escriba la hora de la alarma como la muestra el reloj, por ejemplo %2, o como 7:30 o 19:30, o elija una hora de la lista. La alarma sigue a las %3.</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sin hora</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>Elegir archivo de sonido para la alarma</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>Archivos de sonido (*.wav *.mp3 *.ogg *.flac)</translation>
    </message>
</context>
<context>
    <name>frmClock</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>La tecla de menú o Mayús+F10 abre el menú del reloj; Espacio pospone la alarma y Esc la apaga.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>Alarmas…</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>Apagar alarma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>&amp;Mostrar reloj</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>Doble clic para mostrar el reloj</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>No se puede despertar el equipo</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1, un despertador de escritorio.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Ajuste de alarma</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>Hora del reloj:</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>Hora de alarma:</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>Sonido de alarma:</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>Intervalo de aplazamiento:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minuto(s)</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>Elegir hora de alarma</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>Intervalo de aplazamiento en minutos</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Hora de alarma a poner</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>Desactivar alarma</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>Iniciar el reloj al iniciar sesión</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Poner alarma</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>Pulse para poner la hora de despertar tras elegir la hora de alarma.</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Elegir sonido</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>Examinar para elegir el sonido de la alarma. Si no se elige nada, se usa el sonido predeterminado.</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>Poner aplazamiento</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>Pulse para poner el aplazamiento tras elegir el intervalo.</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Aceptar ajustes</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>Pulse para guardar los ajustes y cerrar esta ventana.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Buscar actualización</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>Pulse para buscar una actualización del programa. Necesita conexión a Internet.</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>sigue puesta a las %1.</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>no está puesta.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>«%1» no es una hora del día. Escriba la hora de la alarma como la muestra el reloj, por ejemplo %2, o como 7:30 o 19:30, o elija una hora de la lista. La alarma %3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>No hay ningún dispositivo de sonido disponible, así que la alarma no se puede oír. Aun así se mostrará a las %1.</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>Elegir archivo de sonido para la alarma</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>Archivos de sonido (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>El intervalo de aplazamiento debe ser un número entero de minutos entre 1 y 32767. Sigue en %1.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>Manténgalo despierto hasta que suene la alarma.</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>Todas las alarmas: próxima %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>Todas las alarmas: %1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Esc o Intro</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>Alarma: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logotipo de Rousewick</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>frmUpChek</name>
    <message>
        <source>Rousewick Updater</source>
        <translation>Actualizador de Rousewick</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>La última versión es</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Estado de la actualización</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Buscar actualización</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>Actualizar Rousewick</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>Su versión de Rousewick es %1</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>Error del actualizador</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>Conexión con el sitio de actualizaciones no disponible. Compruebe la conexión a Internet e inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>Actualización disponible a %1</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>No hay actualizaciones disponibles</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>No se pudo iniciar el actualizador %1 (%2). Rousewick sigue en marcha.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>el reloj en marcha respondió «%1»</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>el archivo de ajustes %1 no se puede leer (%2).</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>Pruebe «rousewick --help».</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1; un segundo inicio no encontrará este.</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>Rousewick no puede guardar el ajuste «%1»: su texto ocupa %2 bytes, y un ajuste admite como máximo %3. Se conserva el valor anterior.</translation>
    </message>
</context>
</TS>