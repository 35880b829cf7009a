<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlarmEngine</name>
    <message>
        <source>Rousewick missed the alarm set for %1: the computer was off or asleep, or Rousewick was not running, at that time (%2). A computer that hibernates (as suspend-then-hibernate does after its delay) cannot be woken by any timer.</source>
        <translation>O Rousewick perdeu o alarme definido para %1: o computador estava desligado ou em suspensão, ou o Rousewick não estava em execução, nesse horário (%2). Um computador que hiberna (como faz o suspend-then-hibernate após seu prazo) não pode ser acordado por nenhum temporizador.</translation>
    </message>
    <message>
        <source>The alarm at %1 may not be heard: %2</source>
        <translation>O alarme das %1 pode não ser ouvido: %2</translation>
    </message>
    <message>
        <source>At %1 %2.</source>
        <translation>Às %1, %2.</translation>
    </message>
    <message>
        <source>Alarm: it is %1. No sound device is available, so the alarm cannot be heard.</source>
        <translation>Alarme: são %1. Nenhum dispositivo de som está disponível, então o alarme não pode ser ouvido.</translation>
    </message>
    <message>
        <source>Alarm: the sound server went away, so the alarm cannot be heard. Rousewick keeps trying to reach it.</source>
        <translation>Alarme: o servidor de som sumiu, então o alarme não pode ser ouvido. O Rousewick continua tentando alcançá-lo.</translation>
    </message>
    <message>
        <source>Alarm: the sound is back, and the alarm can be heard again.</source>
        <translation>Alarme: o som voltou e o alarme pode ser ouvido de novo.</translation>
    </message>
    <message>
        <source>%1 (rang %2, snoozed %3)</source>
        <translation>%1 (tocou %2, soneca %3)</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 vez</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation><numerusform>%n vez</numerusform><numerusform>%n vezes</numerusform></translation>
    </message>
    <message>
        <source>Missed alarm: %1. Nobody silenced it, so it stopped by itself.</source>
        <translation>Alarme perdido: %1. Ninguém o silenciou, então ele parou sozinho.</translation>
    </message>
    <message>
        <source>it plays for less than a second</source>
        <translation>ele toca por menos de um segundo</translation>
    </message>
    <message>
        <source>it is not a sound file that can be played</source>
        <translation>não é um arquivo de som que possa ser tocado</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>o arquivo não foi encontrado</translation>
    </message>
    <message>
        <source>the folder holds no sound file that can be played</source>
        <translation>a pasta não contém nenhum arquivo de som que possa ser tocado</translation>
    </message>
    <message>
        <source>The alarm sound "%1" cannot be played (%2). Rousewick's own alarm sound is playing instead.</source>
        <translation>O som de alarme "%1" não pode ser tocado (%2). O som de alarme próprio do Rousewick está tocando no lugar.</translation>
    </message>
    <message>
        <source>Rousewick's alarm sound "%1" cannot be played (%2): the installation is damaged.%3 Reinstalling Rousewick mends it.</source>
        <translation>O som de alarme do Rousewick "%1" não pode ser tocado (%2): a instalação está danificada.%3 Reinstalar o Rousewick resolve.</translation>
    </message>
    <message>
        <source>The sound built into the program is playing instead.</source>
        <translation>O som embutido no programa está tocando no lugar.</translation>
    </message>
    <message>
        <source>Rousewick's own alarm sound cannot be played either: the alarm is silent. Check the installation.</source>
        <translation>O som de alarme próprio do Rousewick também não pode ser tocado: o alarme está mudo. Verifique a instalação.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>the stored value %1 does not read; Alarm Setup's alarm rings the plain way until it is changed in the Alarms window.</source>
        <translation>o valor salvo %1 não pode ser lido; o alarme da Configuração do alarme toca do jeito simples até ser alterado na janela Alarmes.</translation>
    </message>
    <message>
        <source>Alarm %1 is off: its stored value %2 does not read. It is kept as it is until you change the alarm.</source>
        <translation>O alarme %1 está desligado: seu valor salvo %2 não pode ser lido. Ele é mantido como está até você alterar o alarme.</translation>
    </message>
    <message>
        <source>No alarm is set.</source>
        <translation>Nenhum alarme definido.</translation>
    </message>
</context>
<context>
    <name>AlarmNews</name>
    <message>
        <source>Skip %1</source>
        <translation>Pular %1</translation>
    </message>
    <message>
        <source>Ringing: %1</source>
        <translation>Tocando: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Snoozing until %1; the alarm rings again then.</source>
        <translation>Soneca até %1; então o alarme toca de novo.</translation>
    </message>
    <message>
        <source>The alarm goes on ringing until you choose Snooze or Stop; closing this notice does not stop it.</source>
        <translation>O alarme continua tocando até você escolher Soneca ou Parar; fechar esta notificação não o para.</translation>
    </message>
    <message>
        <source>No snoozes are left.</source>
        <translation>Não restam sonecas.</translation>
    </message>
    <message>
        <source>1 snooze is left.</source>
        <translation>Resta 1 soneca.</translation>
    </message>
    <message numerus="yes">
        <source>%n snoozes are left.</source>
        <translation><numerusform>Resta %n soneca.</numerusform><numerusform>Restam %n sonecas.</numerusform></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation>Mostrar relógio</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Missed alarm: %1</source>
        <translation>Alarme perdido: %1</translation>
    </message>
    <message>
        <source>Missed alarm</source>
        <translation>Alarme perdido</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos os dias</translation>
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
        <translation>%1 (em %2)</translation>
    </message>
    <message>
        <source>the sound "%1" cannot be played (%2), so Rousewick's own sound will ring; choose another in Alarm Setup.</source>
        <translation>o som "%1" não pode ser tocado (%2), então o som próprio do Rousewick vai tocar; escolha outro na Configuração do alarme.</translation>
    </message>
    <message>
        <source>Rousewick's own sound cannot be played (%1): the installation is damaged; reinstall Rousewick.</source>
        <translation>o som próprio do Rousewick não pode ser tocado (%1): a instalação está danificada; reinstale o Rousewick.</translation>
    </message>
    <message>
        <source>no sound server answers (PulseAudio or PipeWire). Start it, or log out and back in.</source>
        <translation>nenhum servidor de som responde (PulseAudio ou PipeWire). Inicie-o, ou saia da sessão e entre de novo.</translation>
    </message>
    <message>
        <source>the sound server has no sound card to play on (its output is "%1"). Check that the sound card is there and not switched off in the sound settings.</source>
        <translation>o servidor de som não tem placa de som onde tocar (sua saída é "%1"). Verifique se a placa de som está presente e não desligada nas configurações de som.</translation>
    </message>
    <message>
        <source>nothing is plugged into the sound output "%1". Plug in the speakers or headphones, or choose another output.</source>
        <translation>nada está conectado à saída de som "%1". Conecte os alto-falantes ou fones de ouvido, ou escolha outra saída.</translation>
    </message>
    <message>
        <source>the output "%1" is muted: the alarm will unmute it while it rings</source>
        <translation>a saída "%1" está sem som: o alarme vai ativar o som enquanto toca</translation>
    </message>
    <message>
        <source>the output "%1" is at %2 %: the alarm will turn it up while it rings</source>
        <translation>a saída "%1" está em %2 %: o alarme vai aumentar o volume enquanto toca</translation>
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
        <translation>Não é possível acordar este computador da suspensão: %1.</translation>
    </message>
    <message>
        <source>Keep the computer awake (do not suspend it, keep the lid open) until the alarm rings.</source>
        <translation>Mantenha o computador acordado (não o suspenda, deixe a tampa aberta) até o alarme tocar.</translation>
    </message>
    <message>
        <source>Installing Rousewick's package gives it the right to wake the computer; or, as root: setcap cap_wake_alarm+ep %1</source>
        <translation>Instalar o pacote do Rousewick dá a ele o direito de acordar o computador; ou, como root: setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <source>cannot keep when the alarms were last looked at in %1 (%2); after a restart, alarms missed meanwhile may not be told.</source>
        <translation>não é possível guardar em %1 quando os alarmes foram vistos pela última vez (%2); após reiniciar, alarmes perdidos nesse meio-tempo podem não ser avisados.</translation>
    </message>
</context>
<context>
    <name>AudioSink</name>
    <message>
        <source>Alarm sound</source>
        <translation>Som do alarme</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 e %2 não podem ser usados juntos</translation>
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
        <translation>Uso: rousewick [OPÇÃO]
Um despertador para a área de trabalho. Sem opção, inicia o relógio, ou mostra o
que já está em execução para este usuário e esta tela.

Opções que agem sobre o relógio em execução:
  --show       mostrar o relógio (como "Mostrar relógio" no menu da bandeja)
  --snooze     adiar o alarme que está tocando (como "Soneca" no menu do relógio)
  --shut-off   desligar o alarme (como "Desligar alarme")
  --quit       salvar as configurações do relógio e fechá-lo (como "Sair")
Estas terminam com status 1 e uma mensagem quando nenhum relógio está em execução.
  --alarms     abrir "Alarmes do Rousewick", iniciando o relógio se nenhum estiver em execução
  --next       mostrar o próximo alarme que vai tocar, como "ter 07:00:00 Trabalho (em
               7 h 12 min)" ou "Nenhum alarme definido.", do relógio em execução
               ou do arquivo de configurações

  --help       mostrar esta ajuda e sair
  --version    mostrar a versão e sair

As configurações ficam em $XDG_CONFIG_HOME/rousewick/registry.reg
(~/.config/rousewick/registry.reg por padrão).
</translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 é %2, não uma pasta</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>um arquivo comum</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>um pipe nomeado (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caractere</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de bloco</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 não indica nenhum arquivo</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>cannot reach the folder %1: %2</source>
        <translation>não é possível alcançar a pasta %1: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>não é possível abrir a pasta %1: %2</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>não é possível examinar %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that belongs to %2, not to you (%3), so Rousewick does not follow it. Remove it, or make a link of your own there.</source>
        <translation>%1 é um link simbólico que pertence a %2, não a você (%3), então o Rousewick não o segue. Remova-o, ou crie ali um link seu.</translation>
    </message>
    <message>
        <source>cannot read the link %1</source>
        <translation>não é possível ler o link %1</translation>
    </message>
    <message>
        <source>%1: too many levels of symbolic links</source>
        <translation>%1: níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file; Rousewick leaves it alone</source>
        <translation>%1 é %2, não um arquivo de configurações; o Rousewick não mexe nele</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>não é possível substituir %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2 (its new text is in %3)</source>
        <translation>não é possível substituir %1: %2 (seu novo texto está em %3)</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended, and could not be mended (%2); its whole text is in %3.</source>
        <translation>O arquivo de configurações %1 estava sendo gravado quando o Rousewick terminou da última vez, e não pôde ser reparado (%2); seu texto completo está em %3.</translation>
    </message>
    <message>
        <source>The settings file %1 was being written when Rousewick last ended; its whole text was kept aside and has been put back.</source>
        <translation>O arquivo de configurações %1 estava sendo gravado quando o Rousewick terminou da última vez; seu texto completo tinha sido guardado à parte e foi restaurado.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Cor…</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Amostra de cor</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>HearingCheck</name>
    <message>
        <source>it takes %1 seconds to read, so the alarm would start late</source>
        <translation>leva %1 segundos para ser lido, então o alarme começaria atrasado</translation>
    </message>
</context>
<context>
    <name>HiveFile</name>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 não pode ser aberto: %2.</translation>
    </message>
    <message>
        <source>It belongs to %1 with permissions %2, and Rousewick runs as %3. To use it again, give it back to you, for example with: sudo chown %3: %4</source>
        <translation>Ele pertence a %1 com permissões %2, e o Rousewick roda como %3. Para usá-lo de novo, devolva-o a você, por exemplo com: sudo chown %3: %4</translation>
    </message>
    <message>
        <source>A folder stands where the file should be; move it away.</source>
        <translation>Há uma pasta onde o arquivo deveria estar; mova-a para outro lugar.</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file. Rousewick leaves it alone; move it away to keep settings again.</source>
        <translation>%1 é %2, não um arquivo de configurações. O Rousewick não mexe nele; mova-o para voltar a salvar configurações.</translation>
    </message>
</context>
<context>
    <name>HiveText</name>
    <message>
        <source>the file is %1 MiB, more than the %2 MiB a settings file may be</source>
        <translation>o arquivo tem %1 MiB, mais que os %2 MiB que um arquivo de configurações pode ter</translation>
    </message>
    <message>
        <source>unterminated key name</source>
        <translation>nome de chave não terminado</translation>
    </message>
    <message>
        <source>unknown root key</source>
        <translation>chave raiz desconhecida</translation>
    </message>
    <message>
        <source>keys nested %1 deep, more than %2</source>
        <translation>chaves aninhadas em %1 níveis, mais que %2</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>nome de valor não terminado</translation>
    </message>
    <message>
        <source>not a key or a value: %1</source>
        <translation>nem chave nem valor: %1</translation>
    </message>
    <message>
        <source>missing '=' after the value name</source>
        <translation>falta "=" depois do nome do valor</translation>
    </message>
    <message>
        <source>value data not understood</source>
        <translation>dados do valor não compreendidos</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>mais longa que %1 caracteres</translation>
    </message>
    <message>
        <source>expected "%1"</source>
        <translation>esperado "%1"</translation>
    </message>
    <message>
        <source>value outside of any key</source>
        <translation>valor fora de qualquer chave</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>the file is empty or has no "%1" header</source>
        <translation>o arquivo está vazio ou não tem o cabeçalho "%1"</translation>
    </message>
</context>
<context>
    <name>LastSeen</name>
    <message>
        <source>%1 is %2, not a file Rousewick keeps; it is left alone</source>
        <translation>%1 é %2, não um arquivo que o Rousewick guarda; ele é deixado como está</translation>
    </message>
</context>
<context>
    <name>MusicModule</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be opened: %2.</source>
        <translation>A lista de reprodução %1 não pode ser aberta: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be read: %2.</source>
        <translation>A lista de reprodução %1 não pode ser lida: %2.</translation>
    </message>
    <message>
        <source>The playlist %1 cannot be written: %2.</source>
        <translation>A lista de reprodução %1 não pode ser gravada: %2.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>Object doesn't support this property or method</source>
        <translation>O objeto não aceita esta propriedade ou método</translation>
    </message>
    <message>
        <source>The folder %1 cannot be searched.</source>
        <translation>A pasta %1 não pode ser pesquisada.</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Objeto necessário</translation>
    </message>
</context>
<context>
    <name>RousewickApp</name>
    <message>
        <source>Rousewick cannot save its settings (%1). It runs on with the settings it has, but changes made now will be lost when it ends.</source>
        <translation>O Rousewick não pode salvar suas configurações (%1). Ele continua com as configurações que tem, mas as alterações feitas agora serão perdidas quando ele fechar.</translation>
    </message>
    <message>
        <source>Rousewick cannot write its start-at-login entry %1 (%2).</source>
        <translation>O Rousewick não pode gravar sua entrada de início com a sessão %1 (%2).</translation>
    </message>
    <message>
        <source>Rousewick cannot use its settings file. %1

Until then it runs with its default settings and saves no changes; the settings in that file are kept as they are.</source>
        <translation>O Rousewick não pode usar seu arquivo de configurações. %1

Até lá ele roda com as configurações padrão e não salva alterações; as configurações desse arquivo são mantidas como estão.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.</source>
        <translation>O arquivo de configurações %1 não pôde ser lido: %2.</translation>
    </message>
    <message>
        <source>It has been kept as %1.</source>
        <translation>Ele foi guardado como %1.</translation>
    </message>
    <message>
        <source>Rousewick starts with its default settings.</source>
        <translation>O Rousewick inicia com as configurações padrão.</translation>
    </message>
    <message>
        <source>Rousewick runs as a native Wayland program here, because this session has no XWayland. Wayland does not let a program place its own windows or keep them above others, so the clock cannot stay on top, nor come back where you left it. Install XWayland (Debian package xwayland) and start Rousewick again to have both.</source>
        <translation>O Rousewick roda aqui como programa Wayland nativo, porque esta sessão não tem XWayland. O Wayland não deixa um programa posicionar suas janelas nem mantê-las sobre as outras, então o relógio não pode ficar por cima, nem voltar para onde você o deixou. Instale o XWayland (pacote Debian xwayland) e inicie o Rousewick de novo para ter os dois.</translation>
    </message>
    <message>
        <source>ending with settings not saved: %1</source>
        <translation>fechando com configurações não salvas: %1</translation>
    </message>
    <message>
        <source>Rousewick is ending, but it could not save its settings (%1). The changes made since it last saved are lost.</source>
        <translation>O Rousewick está fechando, mas não pôde salvar suas configurações (%1). As alterações feitas desde o último salvamento foram perdidas.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>the runtime folder %1 is not a folder</source>
        <translation>a pasta de execução %1 não é uma pasta</translation>
    </message>
    <message>
        <source>the runtime folder %1 belongs to another user</source>
        <translation>a pasta de execução %1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>the runtime folder %1 is open to other users (mode %2, not 0700)</source>
        <translation>a pasta de execução %1 está aberta a outros usuários (modo %2, não 0700)</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 está aberta a outros usuários</translation>
    </message>
    <message>
        <source>cannot lock %1.lock</source>
        <translation>não é possível bloquear %1.lock</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>não é possível escutar em %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user: %2</source>
        <translation>%1 não é uma pasta particular deste usuário: %2</translation>
    </message>
    <message>
        <source>%1 is not a private folder of this user</source>
        <translation>%1 não é uma pasta particular deste usuário</translation>
    </message>
    <message>
        <source>Rousewick is not running for this user and display</source>
        <translation>O Rousewick não está em execução para este usuário e esta tela</translation>
    </message>
    <message>
        <source>the running program does not answer</source>
        <translation>o programa em execução não responde</translation>
    </message>
    <message>
        <source>the program listening at %1 is another user's</source>
        <translation>o programa que escuta em %1 é de outro usuário</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta pasta</translation>
    </message>
    <message>
        <source>Each ring plays one of the sound files in the folder shown, a different one each time.</source>
        <translation>Cada toque reproduz um dos arquivos de som da pasta mostrada, um diferente a cada vez.</translation>
    </message>
</context>
<context>
    <name>TrayShell</name>
    <message>
        <source>no notification area is available; the clock runs without a tray icon.</source>
        <translation>nenhuma área de notificação está disponível; o relógio roda sem ícone na bandeja.</translation>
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
        <translation>a resposta é maior que %1 KiB</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sem resposta a tempo</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>status HTTP %1</translation>
    </message>
    <message>
        <source>the answer is too large</source>
        <translation>a resposta é grande demais</translation>
    </message>
</context>
<context>
    <name>WakeAlarm</name>
    <message>
        <source>its helper rousewick-wake is not installed beside it</source>
        <translation>seu auxiliar rousewick-wake não está instalado ao lado dele</translation>
    </message>
    <message>
        <source>only a user at this computer's own seat may set it to wake (not a remote login or a service)</source>
        <translation>só um usuário no próprio posto deste computador pode defini-lo para acordar (não um login remoto nem um serviço)</translation>
    </message>
    <message>
        <source>this computer has no real-time clock that can wake it</source>
        <translation>este computador não tem um relógio de tempo real que possa acordá-lo</translation>
    </message>
    <message>
        <source>it lacks the right to wake the computer (the capability cap_wake_alarm)</source>
        <translation>falta a ele o direito de acordar o computador (a capacidade cap_wake_alarm)</translation>
    </message>
    <message>
        <source>its helper %1 cannot be started (%2)</source>
        <translation>seu auxiliar %1 não pode ser iniciado (%2)</translation>
    </message>
    <message>
        <source>its waking timer could not be set: %1</source>
        <translation>não foi possível definir seu temporizador de despertar: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Rousewick needs a desktop session (X11, or Wayland with XWayland)</source>
        <translation>O Rousewick precisa de uma sessão de área de trabalho (X11, ou Wayland com XWayland)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from your desktop, or set DISPLAY.</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY está definido. Inicie-o pela sua área de trabalho, ou defina DISPLAY.</translation>
    </message>
    <message>
        <source>it cannot reach the X display "%1".</source>
        <translation>ele não consegue alcançar a tela X "%1".</translation>
    </message>
    <message>
        <source>this Wayland session has no XWayland, and Qt's Wayland support (Debian package qt6-wayland) is not installed. Install xwayland or qt6-wayland.</source>
        <translation>esta sessão Wayland não tem XWayland, e o suporte a Wayland do Qt (pacote Debian qt6-wayland) não está instalado. Instale xwayland ou qt6-wayland.</translation>
    </message>
</context>
<context>
    <name>desktop::SleepWatch</name>
    <message>
        <source>Setting the computer to wake for the alarm</source>
        <translation>Definindo o computador para acordar para o alarme</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logotipo do Rousewick</translation>
    </message>
    <message>
        <source>Rousewick help</source>
        <translation>Ajuda do Rousewick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>frmAlarms</name>
    <message>
        <source>Rousewick Alarms</source>
        <translation>Alarmes do Rousewick</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Adicionar alarme</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Remover alarme</translation>
    </message>
    <message>
        <source>Skip Next</source>
        <translation>Pular o próximo</translation>
    </message>
    <message>
        <source>Leaves out the alarm's next ring only; press again to have it ring after all.</source>
        <translation>Deixa de fora só o próximo toque do alarme; pressione de novo para que ele toque mesmo assim.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Horário do alarme a definir</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fim de semana</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Rings at the next such time, then switches itself off.</source>
        <translation>Toca no próximo horário assim e depois se desliga sozinho.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Rótulo:</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Selecionar som</translation>
    </message>
    <message>
        <source>Sound :</source>
        <translation>Som:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Minutos de soneca</translation>
    </message>
    <message>
        <source>Snooze :</source>
        <translation>Soneca:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>Snoozes allowed</source>
        <translation>Sonecas permitidas</translation>
    </message>
    <message>
        <source>How many times Snooze may be pressed for one ringing; then only Stop silences the alarm.</source>
        <translation>Quantas vezes Soneca pode ser pressionado num mesmo toque; depois só Parar silencia o alarme.</translation>
    </message>
    <message>
        <source>Snoozes allowed :</source>
        <translation>Sonecas permitidas:</translation>
    </message>
    <message>
        <source>Gentle rise</source>
        <translation>Aumento gradual</translation>
    </message>
    <message>
        <source>Starts quiet and rises to full volume over this time, again after each snooze.</source>
        <translation>Começa baixo e sobe até o volume máximo durante este tempo, de novo após cada soneca.</translation>
    </message>
    <message>
        <source>Gentle rise :</source>
        <translation>Aumento gradual:</translation>
    </message>
    <message>
        <source>Stop ringing after</source>
        <translation>Parar de tocar após</translation>
    </message>
    <message>
        <source>Unanswered this long, the alarm snoozes itself; after its last snooze it stops and tells you it was missed.</source>
        <translation>Sem resposta por este tempo, o alarme entra em soneca sozinho; após a última soneca ele para e avisa que foi perdido.</translation>
    </message>
    <message>
        <source>Stop ringing after :</source>
        <translation>Parar de tocar após:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>How loud the alarm's sound plays; a gentle rise rises to it.</source>
        <translation>O volume em que o som do alarme toca; um aumento gradual sobe até ele.</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Snoozes by itself</source>
        <translation>Sonecas automáticas</translation>
    </message>
    <message>
        <source>Changes are saved as you make them.</source>
        <translation>As alterações são salvas conforme você as faz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Snoozes by itself :</source>
        <translation>Sonecas automáticas:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Alarme da Configuração do alarme: não definido</translation>
    </message>
    <message>
        <source>(skips %1)</source>
        <translation>(pula %1)</translation>
    </message>
    <message>
        <source>(a stored value does not read)</source>
        <translation>(um valor salvo não pode ser lido)</translation>
    </message>
    <message>
        <source>Rousewick's own</source>
        <translation>O próprio do Rousewick</translation>
    </message>
    <message>
        <source>Alarm Setup's alarm stays in the list; switch it off instead.</source>
        <translation>O alarme da Configuração do alarme fica na lista; desligue-o em vez disso.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm stays at %3.</source>
        <translation>"%1" não é um horário. Digite o horário do alarme como o relógio o mostra, por exemplo %2, ou como 7:30 ou 19:30, ou escolha uma hora na lista. O alarme continua às %3.</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sem horário</translation>
    </message>
    <message>
        <source>Select Audio File for the Alarm</source>
        <translation>Selecionar arquivo de áudio para o alarme</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg *.flac)</source>
        <translation>Arquivos de áudio (*.wav *.mp3 *.ogg *.flac)</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>The menu key or Shift+F10 opens the clock's menu; Space snoozes the alarm and Esc shuts it off.</source>
        <translation>A tecla Menu ou Shift+F10 abre o menu do relógio; Espaço adia o alarme e Esc o desliga.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Alarms...</source>
        <translation>Alarmes…</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Shut Off Alarm</source>
        <translation>Desligar alarme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Show Clock</source>
        <translation>&amp;Mostrar relógio</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Double Click to Show Clock</source>
        <translation>Clique duas vezes para mostrar o relógio</translation>
    </message>
    <message>
        <source>Cannot wake the computer</source>
        <translation>Não é possível acordar o computador</translation>
    </message>
    <message>
        <source>Rousewick %1, a desktop alarm clock.</source>
        <translation>Rousewick %1, um despertador para a área de trabalho.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Alarm Setup</source>
        <translation>Configuração do alarme</translation>
    </message>
    <message>
        <source>Clock Time :</source>
        <translation>Hora do relógio:</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>Hora do alarme:</translation>
    </message>
    <message>
        <source>Alarm Sound :</source>
        <translation>Som do alarme:</translation>
    </message>
    <message>
        <source>Sleep Interval :</source>
        <translation>Intervalo da soneca:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minuto(s)</translation>
    </message>
    <message>
        <source>Choose Alarm Time</source>
        <translation>Escolher hora do alarme</translation>
    </message>
    <message>
        <source>Sleep interval in minutes</source>
        <translation>Intervalo da soneca em minutos</translation>
    </message>
    <message>
        <source>Alarm time to set</source>
        <translation>Horário do alarme a definir</translation>
    </message>
    <message>
        <source>Disable Alarm</source>
        <translation>Desativar alarme</translation>
    </message>
    <message>
        <source>Load Clock on Windows Startup</source>
        <translation>Iniciar o relógio ao entrar na sessão</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Definir alarme</translation>
    </message>
    <message>
        <source>Click to Set Wake Up Time after Choosing Alarm Time.</source>
        <translation>Clique para definir a hora de acordar depois de escolher a hora do alarme.</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Selecionar som</translation>
    </message>
    <message>
        <source>Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used.</source>
        <translation>Procurar um som para o alarme. Se nada for escolhido, o som padrão é usado.</translation>
    </message>
    <message>
        <source>Set Sleep Timer</source>
        <translation>Definir soneca</translation>
    </message>
    <message>
        <source>Click to Set Sleep Timer after Choosing Timer Interval.</source>
        <translation>Clique para definir a soneca depois de escolher o intervalo.</translation>
    </message>
    <message>
        <source>Accept Settings</source>
        <translation>Aceitar configurações</translation>
    </message>
    <message>
        <source>Click to Save Settings and Exit this Window.</source>
        <translation>Clique para salvar as configurações e fechar esta janela.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Procurar atualização</translation>
    </message>
    <message>
        <source>Click to Check for Program Update. Must Be Connected to the Internet.</source>
        <translation>Clique para procurar uma atualização do programa. É preciso estar conectado à Internet.</translation>
    </message>
    <message>
        <source>stays set for %1.</source>
        <translation>continua definido para %1.</translation>
    </message>
    <message>
        <source>is not set.</source>
        <translation>não está definido.</translation>
    </message>
    <message>
        <source>"%1" is not a time of day. Type the alarm time as the clock shows it, such as %2, or as 7:30 or 19:30, or pick an hour from the list. The alarm %3</source>
        <translation>"%1" não é um horário. Digite o horário do alarme como o relógio o mostra, por exemplo %2, ou como 7:30 ou 19:30, ou escolha uma hora na lista. O alarme %3</translation>
    </message>
    <message>
        <source>No sound device is available, so the alarm cannot be heard. It will still show itself at %1.</source>
        <translation>Nenhum dispositivo de som está disponível, então o alarme não pode ser ouvido. Ele ainda vai se mostrar às %1.</translation>
    </message>
    <message>
        <source>Select Audio File for AlarmSound</source>
        <translation>Selecionar arquivo de áudio para o alarme</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3)</source>
        <translation>Arquivos de áudio (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>The sleep interval must be a whole number of minutes from 1 to 32767. It stays at %1.</source>
        <translation>O intervalo da soneca deve ser um número inteiro de minutos de 1 a 32767. Ele continua em %1.</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Keep it awake until the alarm rings.</source>
        <translation>Mantenha-o acordado até o alarme tocar.</translation>
    </message>
    <message>
        <source>All alarms: next %1</source>
        <translation>Todos os alarmes: próximo %1</translation>
    </message>
    <message>
        <source>All alarms: %1</source>
        <translation>Todos os alarmes: %1</translation>
    </message>
</context>
<context>
    <name>frmRinging</name>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Esc or Enter</source>
        <translation>Esc ou Enter</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>Alarme: %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Rousewick logo</source>
        <translation>Logotipo do Rousewick</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>frmUpChek</name>
    <message>
        <source>Rousewick Updater</source>
        <translation>Atualizador do Rousewick</translation>
    </message>
    <message>
        <source>Latest Version is</source>
        <translation>A versão mais recente é</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Estado da atualização</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Procurar atualização</translation>
    </message>
    <message>
        <source>Update Rousewick</source>
        <translation>Atualizar o Rousewick</translation>
    </message>
    <message>
        <source>Your Rousewick Version is %1</source>
        <translation>Sua versão do Rousewick é %1</translation>
    </message>
    <message>
        <source>Updater Error</source>
        <translation>Erro do atualizador</translation>
    </message>
    <message>
        <source>Connection to Update Site Not Available, Check Internet Connection, Try Later</source>
        <translation>Conexão com o site de atualização indisponível. Verifique a conexão com a Internet e tente mais tarde.</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Procurando atualizações</translation>
    </message>
    <message>
        <source>Update Available to %1</source>
        <translation>Atualização disponível para %1</translation>
    </message>
    <message>
        <source>No Updates Available</source>
        <translation>Nenhuma atualização disponível</translation>
    </message>
    <message>
        <source>The updater %1 could not be started (%2). Rousewick keeps running.</source>
        <translation>O atualizador %1 não pôde ser iniciado (%2). O Rousewick continua em execução.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the running clock answered "%1"</source>
        <translation>o relógio em execução respondeu "%1"</translation>
    </message>
    <message>
        <source>the settings file %1 does not read (%2).</source>
        <translation>o arquivo de configurações %1 não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>Try 'rousewick --help'.</source>
        <translation>Tente "rousewick --help".</translation>
    </message>
    <message>
        <source>%1; a second start will not find this one.</source>
        <translation>%1; uma segunda inicialização não vai encontrar este.</translation>
    </message>
</context>
<context>
    <name>modRegSettings</name>
    <message>
        <source>Rousewick cannot save the setting "%1": its text is %2 bytes long, and a setting holds at most %3. The previous value is kept.</source>
        <translation>O Rousewick não pode salvar a configuração "%1": seu texto tem %2 bytes, e uma configuração guarda no máximo %3. O valor anterior é mantido.</translation>
    </message>
</context>
</TS>