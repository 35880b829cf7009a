<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>Rousewick пропустил будильник на %1: в это время (%2) компьютер был выключен или в спящем режиме, либо Rousewick не работал. Компьютер в гибернации (куда suspend-then-hibernate переводит его после задержки) не может разбудить никакой таймер.</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>Будильник на %1 может быть не слышен: %2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>В %1 %2.</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>Будильник: сейчас %1. Нет доступного звукового устройства, поэтому будильник не будет слышен.</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>Будильник: звуковой сервер пропал, поэтому будильник не будет слышен. Rousewick продолжает попытки связаться с ним.</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>Будильник: звук вернулся, будильник снова слышен.</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1 (звонил %2, отложен %3)</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 раз</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n раз</numerusform><numerusform>%n раза</numerusform><numerusform>%n раз</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>Пропущенный будильник: %1. Никто его не выключил, поэтому он затих сам.</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>он звучит меньше секунды</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>это не звуковой файл, который можно воспроизвести</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>в папке нет звуковых файлов, которые можно воспроизвести</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>Звук будильника «%1» не воспроизводится (%2). Вместо него звучит собственный звук будильника Rousewick.</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>Звук будильника Rousewick «%1» не воспроизводится (%2): установка повреждена.%3 Переустановка Rousewick это исправит.</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>Вместо него звучит встроенный в программу звук.</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>Собственный звук будильника Rousewick тоже не воспроизводится: будильник беззвучен. Проверьте установку.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>сохранённое значение %1 не читается; будильник из «Настройки будильника» звонит простым способом, пока его не изменят в окне «Будильники».</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>Будильник %1 выключен: его сохранённое значение %2 не читается. Он остаётся как есть, пока вы не измените будильник.</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>Будильник не установлен.</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>Пропустить %1</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>Звонит: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>Отложено до %1; тогда будильник зазвонит снова.</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>Будильник звонит, пока вы не выберете «Отложить» или «Остановить»; закрытие этого уведомления его не останавливает.</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>Откладываний не осталось.</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>Осталось 1 откладывание.</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>Осталось %n откладывание.</numerusform><numerusform>Осталось %n откладывания.</numerusform><numerusform>Осталось %n откладываний.</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>Показать часы</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>Пропущенный будильник: %1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Пропущенный будильник</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 д %2 ч</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <translation>%1 (через %2)</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>звук «%1» не воспроизводится (%2), поэтому зазвонит собственный звук Rousewick; выберите другой в «Настройке будильника».</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>собственный звук Rousewick не воспроизводится (%1): установка повреждена; переустановите Rousewick.</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>звуковой сервер не отвечает (PulseAudio или PipeWire). Запустите его или выйдите из сеанса и войдите снова.</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>у звукового сервера нет звуковой карты для воспроизведения (его выход — «%1»). Проверьте, что звуковая карта на месте и не отключена в настройках звука.</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>к звуковому выходу «%1» ничего не подключено. Подключите колонки или наушники либо выберите другой выход.</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>выход «%1» выключен: будильник включит его, пока звонит</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>выход «%1» на %2 %: будильник сделает громче, пока звонит</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation><numerusform>%n минуту</numerusform><numerusform>%n минуты</numerusform><numerusform>%n минут</numerusform></translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Cannot wake this computer from sleep: %1.</source>
        <translation>Этот компьютер нельзя вывести из спящего режима: %1.</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>Не давайте компьютеру заснуть (не переводите в спящий режим, не закрывайте крышку), пока не зазвонит будильник.</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>Установка пакета Rousewick даёт ему право будить компьютер; либо от root: setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>не удаётся сохранить в %1, когда будильники смотрели в последний раз (%2); после перезапуска о будильниках, пропущенных за это время, могут не сообщить.</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>Звук будильника</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>неожиданный аргумент %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 и %2 нельзя указывать вместе</translation>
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
        <translation>Использование: rousewick [ПАРАМЕТР]
Будильник для рабочего стола. Без параметров запускает часы или показывает часы,
уже работающие для этого пользователя и дисплея.

Параметры для работающих часов:
  --show       показать часы (как «Показать часы» в меню значка в трее)
  --snooze     отложить звонящий будильник (как «Отложить» в меню часов)
  --shut-off   выключить будильник (как «Выключить будильник»)
  --quit       сохранить настройки часов и закрыть их (как «Выход»)
Они завершаются с кодом 1 и сообщением, если часы не запущены.
  --alarms     открыть «Будильники Rousewick», запустив часы, если они не работают
  --next       вывести следующий будильник, например «вт 7:00:00 Работа (через
               7 ч 12 мин)» или «Будильник не установлен.», от работающих часов
               или из файла настроек

  --help       показать эту справку и выйти
  --version    показать версию и выйти

Настройки хранятся в $XDG_CONFIG_HOME/rousewick/registry.reg
(по умолчанию ~/.config/rousewick/registry.reg).
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 — это %2, а не папка</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>обычный файл</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>именованный канал (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 не указывает ни на какой файл</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>не удаётся добраться до папки %1: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>не удаётся открыть папку %1: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>не удаётся проверить %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 — символическая ссылка, принадлежащая %2, а не вам (%3), поэтому Rousewick по ней не переходит. Удалите её или создайте там свою ссылку.</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>не удаётся прочитать ссылку %1</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1: слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 — это %2, а не файл настроек; Rousewick его не трогает</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>не удаётся заменить %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>не удаётся заменить %1: %2 (его новый текст в %3)</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>Файл настроек %1 записывался, когда Rousewick в последний раз завершился, и его не удалось восстановить (%2); весь его текст в %3.</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>Файл настроек %1 записывался, когда Rousewick в последний раз завершился; весь его текст был отложен и возвращён на место.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Цвет…</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Образец цвета</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>его чтение занимает %1 с, поэтому будильник зазвонил бы с опозданием</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Не удаётся открыть %1: %2.</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>Он принадлежит %1 с правами %2, а Rousewick работает от имени %3. Чтобы снова им пользоваться, верните его себе, например: sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>На месте файла находится папка; переместите её.</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 — это %2, а не файл настроек. Rousewick его не трогает; переместите его, чтобы снова сохранять настройки.</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>файл занимает %1 МиБ, больше допустимых для файла настроек %2 МиБ</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>незавершённое имя ключа</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>неизвестный корневой ключ</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>ключи вложены на %1 уровней, больше %2</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>незавершённое имя значения</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>ни ключ, ни значение: %1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>нет «=» после имени значения</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>данные значения не распознаны</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>длиннее %1 символов</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>ожидалось «%1»</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>значение вне какого-либо ключа</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>файл пуст или не имеет заголовка «%1»</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 — это %2, а не файл Rousewick; он остаётся нетронутым</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>Не удаётся открыть список воспроизведения %1: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>Не удаётся прочитать список воспроизведения %1: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>Не удаётся записать список воспроизведения %1: %2.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>нет имени файла</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>Объект не поддерживает это свойство или метод</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>Не удаётся выполнить поиск в папке %1.</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Требуется объект</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>Rousewick не может сохранить настройки (%1). Он продолжает работать с текущими настройками, но сделанные сейчас изменения будут потеряны при выходе.</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>Rousewick не может записать свою запись автозапуска %1 (%2).</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>Rousewick не может использовать свой файл настроек. %1

До тех пор он работает с настройками по умолчанию и не сохраняет изменения; настройки в этом файле остаются как есть.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>Не удалось прочитать файл настроек %1: %2.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Он сохранён как %1.</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>Rousewick запускается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>Rousewick работает здесь как родная программа Wayland, потому что в этом сеансе нет XWayland. Wayland не позволяет программе самой размещать окна или держать их поверх других, поэтому часы не могут оставаться сверху или возвращаться туда, где вы их оставили. Установите XWayland (пакет Debian xwayland) и перезапустите Rousewick, чтобы было и то, и другое.</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>завершение с несохранёнными настройками: %1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>Rousewick завершается, но не смог сохранить настройки (%1). Изменения после последнего сохранения потеряны.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>папка времени выполнения %1 — не папка</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>папка времени выполнения %1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>папка времени выполнения %1 открыта другим пользователям (режим %2, а не 0700)</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 открыта другим пользователям</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>не удаётся заблокировать %1.lock</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>не удаётся слушать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 — не личная папка этого пользователя: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 — не личная папка этого пользователя</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>Rousewick не запущен для этого пользователя и дисплея</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>запущенная программа не отвечает</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>программа, слушающая %1, принадлежит другому пользователю</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>Использовать эту папку</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>Каждый звонок воспроизводит один из звуковых файлов в показанной папке, каждый раз другой.</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>область уведомлений недоступна; часы работают без значка в трее.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck::Fetch</name>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>the answer is larger than %1 KiB</source>
        <translation>ответ больше %1 КиБ</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>нет ответа вовремя</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>код HTTP %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>ответ слишком большой</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>его помощник rousewick-wake не установлен рядом с ним</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>ставить пробуждение может только пользователь за собственным рабочим местом этого компьютера (не удалённый вход и не служба)</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>у этого компьютера нет часов реального времени, способных его разбудить</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>у него нет права будить компьютер (возможности cap_wake_alarm)</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>его помощник %1 не запускается (%2)</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>не удалось установить его таймер пробуждения: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>Rousewick нужен сеанс рабочего стола (X11 или Wayland с XWayland)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>не заданы ни DISPLAY, ни WAYLAND_DISPLAY. Запустите его со своего рабочего стола или задайте DISPLAY.</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>он не может подключиться к X-дисплею «%1».</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>в этом сеансе Wayland нет XWayland, а поддержка Wayland в Qt (пакет Debian qt6-wayland) не установлена. Установите xwayland или qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>Компьютер настраивается на пробуждение к будильнику</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Логотип Rousewick</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Справка Rousewick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>frmAlarms</name>
    <message>
        <source>Rousewick Alarms</source>
        <translation>Будильники Rousewick</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Будильники</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Добавить будильник</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Удалить будильник</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>Пропустить следующий</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>Пропускает только следующий звонок будильника; нажмите ещё раз, чтобы он всё-таки зазвонил.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Время будильника</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Будни</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Выходные</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>Звонит в ближайшее такое время, затем сам выключается.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Метка:</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Выбрать звук</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>Звук:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Минуты откладывания</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>Отложить на:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>Разрешено откладываний</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>Сколько раз можно нажать «Отложить» за один звонок; потом заглушить будильник можно только кнопкой «Остановить».</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>Разрешено откладываний:</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>Плавное нарастание</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>Начинает тихо и за это время нарастает до полной громкости, снова после каждого откладывания.</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>Плавное нарастание:</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Прекратить звонок через</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>Если никто не ответил за это время, будильник откладывается сам; после последнего откладывания он затихает и сообщает, что был пропущен.</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>Прекратить звонок через:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>Насколько громко звучит будильник; плавное нарастание поднимается до этой громкости.</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>Откладывается сам</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>Изменения сохраняются сразу.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>Откладывается сам:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation><numerusform>%n секунда</numerusform><numerusform>%n секунды</numerusform><numerusform>%n секунд</numerusform></translation>
    </message>
    <message>
        <source>Alarm Setup's alarm: not set</source>
        <translation>Будильник «Настройки будильника»: не установлен</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>(пропускает %1)</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>(сохранённое значение не читается)</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>Собственный звук Rousewick</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>Будильник «Настройки будильника» остаётся в списке; вместо этого выключите его.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>«%1» — это не время суток. Введите время будильника так, как его показывают часы, например %2, или как 7:30 или 19:30, или выберите час из списка. Будильник остаётся на %3.</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>нет времени</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>Выбор звукового файла для будильника</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>Звуковые файлы (*.wav *.mp3 *.ogg *.flac)</translation>
    </message>
</context>
<context>
    <name>frmClock</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>Клавиша меню или Shift+F10 открывает меню часов; Пробел откладывает будильник, Esc выключает его.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>Будильники…</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Свернуть в трей</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>Выключить будильник</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>&amp;Показать часы</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>Двойной щелчок показывает часы</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>Нельзя разбудить компьютер</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1, будильник для рабочего стола.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Настройка будильника</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>Время на часах:</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>Время будильника:</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>Звук будильника:</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>Интервал откладывания:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Минут(ы)</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>Выберите время будильника</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>Интервал откладывания в минутах</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Время будильника</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>Отключить будильник</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>Запускать часы при входе в систему</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Установить будильник</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>Нажмите, чтобы установить время пробуждения после выбора времени будильника.</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Выбрать звук</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>Выберите звук будильника. Если ничего не выбрано, используется звук по умолчанию.</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>Установить откладывание</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>Нажмите, чтобы установить откладывание после выбора интервала.</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Принять настройки</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>Нажмите, чтобы сохранить настройки и закрыть это окно.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>Нажмите, чтобы проверить обновление программы. Нужно подключение к Интернету.</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>остаётся установленным на %1.</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>не установлен.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>«%1» — это не время суток. Введите время будильника так, как его показывают часы, например %2, или как 7:30 или 19:30, или выберите час из списка. Будильник %3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>Нет доступного звукового устройства, поэтому будильник не будет слышен. Он всё равно покажется в %1.</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>Выбор звукового файла для будильника</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>Звуковые файлы (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>Интервал откладывания должен быть целым числом минут от 1 до 32767. Он остаётся %1.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>Не давайте ему заснуть, пока не зазвонит будильник.</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>Все будильники: следующий %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>Все будильники: %1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Esc или Enter</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>Будильник: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Логотип Rousewick</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>frmUpChek</name>
    <message>
        <source>Rousewick Updater</source>
        <translation>Обновление Rousewick</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>Последняя версия:</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Состояние обновления</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>Обновить Rousewick</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>Ваша версия Rousewick: %1</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>Сайт обновлений недоступен. Проверьте подключение к Интернету и повторите попытку позже.</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>Доступно обновление до %1</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>Обновлений нет</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>Не удалось запустить программу обновления %1 (%2). Rousewick продолжает работать.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>работающие часы ответили «%1»</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>файл настроек %1 не читается (%2).</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>Попробуйте «rousewick --help».</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1; второй запуск не найдёт эти часы.</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>Rousewick не может сохранить настройку «%1»: её текст занимает %2 байт, а настройка вмещает не более %3. Прежнее значение сохранено.</translation>
    </message>
</context>
</TS>