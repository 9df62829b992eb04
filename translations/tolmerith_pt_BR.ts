<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Arquivos apagados para sempre.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Obrigado por usar o Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>O processo terminou.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Todos os arquivos foram apagados.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Este assistente exclui os arquivos que você não quer mais e destrói todo o conteúdo deles.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Uma pasta recebida é esvaziada arquivo por arquivo e removida ao ficar vazia. Não remove nomes de arquivos do sistema de arquivos.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Clique em Avançar para escolher os arquivos.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Uso: %1 [ARQUIVO]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Apaga arquivos: abre a janela do apagador com os ARQUIVOs listados na página
de adicionar arquivos. Nada é apagado até que Avançar seja pressionado lá.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>trata cada argumento seguinte como arquivo, mesmo
um que comece com -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licença GPLv3+: GNU GPL versão 3 ou posterior
&lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você pode alterá-lo e redistribuí-lo.
NÃO HÁ GARANTIA, na máxima extensão permitida em lei.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: opção desconhecida &quot;%2&quot; (veja &quot;%1 %3&quot;; um arquivo cujo nome começa com - vai depois de %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>&quot;%1&quot; foi deixada de fora: as pastas do sistema, a pasta pessoal e as raízes dos sistemas de arquivos nunca são esvaziadas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>&quot;%1&quot; foi deixada de fora: não foi possível lê-la.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Não mostrar novamente durante esta exclusão</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>é um pipe (FIFO); só arquivos comuns são apagados</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>é um socket; só arquivos comuns são apagados</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>é um dispositivo; só arquivos comuns são apagados</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>é um link simbólico ou junção; links não são seguidos</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>está oculto; mantido</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>é um arquivo de sistema; mantido</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>é um link simbólico; links não são seguidos</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>é uma pasta; pastas não são apagadas</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>é somente leitura; mantido</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>é um dispositivo ou pipe; só arquivos em disco são apagados</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Apagar com o Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Apaga os arquivos que você escolher</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (apagar)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Apagar estes arquivos com o Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Imagem de boas-vindas</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Um simpático robô azul acena ao lado do nome Brisvane e de uma introdução: Este assistente exclui os arquivos que você não quer mais e destrói todo o conteúdo deles. Uma pasta recebida é esvaziada arquivo por arquivo e removida ao ficar vazia. Não remove nomes de arquivos do sistema de arquivos. Clique em Avançar para escolher os arquivos.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Banner da Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>O banner do fabricante: o emblema de uma página saindo em tiras, ao lado do nome Tolmerith e do slogan Arquivos apagados para sempre.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Arquivos a apagar</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>A&amp;dicionar</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Imagem do processo</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Um desenho em preto e branco de papéis amassados e uma folha impressa sob uma lupa, sobre um fundo cinza-claro.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Quantos arquivos não puderam ser apagados</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Arquivos não apagados</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Progresso da exclusão</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Resultado da exclusão</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Imagem final</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>O robô levanta os braços ao lado de um sinal de visto e das linhas: O processo terminou. Todos os arquivos foram apagados. Em uma faixa azul abaixo: Obrigado por usar o Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Processo concluído. %n arquivo apagado. Clique em Avançar para continuar.</numerusform>
            <numerusform>Processo concluído. %n arquivos apagados. Clique em Avançar para continuar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n arquivo não foi apagado:</numerusform>
            <numerusform>%n arquivos não foram apagados:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Adicione os arquivos a apagar.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Deu pau, cara!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Xi, deu ruim!</translation>
    </message>
</context>
</TS>
