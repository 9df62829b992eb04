<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Файлы стёрты навсегда.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Спасибо, что выбрали Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Процесс завершён.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Все файлы стёрты.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Этот мастер удаляет ненужные вам файлы и полностью уничтожает их содержимое.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Переданная папка очищается файл за файлом и удаляется, когда опустеет. Имена файлов из файловой системы он убрать не может.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Нажмите «Далее», чтобы выбрать файлы.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Использование: %1 [ФАЙЛ]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Стирает файлы: открывает окно программы с ФАЙЛами на странице добавления
файлов. Ничего не стирается, пока там не нажата кнопка «Далее».</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>считать каждый следующий аргумент файлом, даже если
он начинается с -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Лицензия GPLv3+: GNU GPL версии 3 или новее &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободное ПО: вы можете изменять и распространять его.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допустимых законом.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: неизвестный параметр «%2» (см. «%1 %3»; файл, имя которого начинается с -, указывается после %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Сокет</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>«%1» пропущена: системные папки, домашняя папка и корни файловых систем никогда не очищаются.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>«%1» пропущена: её не удалось прочитать.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Больше не показывать до конца этого стирания</translation>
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
        <translation>является каналом (FIFO); стираются только обычные файлы</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>является сокетом; стираются только обычные файлы</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>является устройством; стираются только обычные файлы</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>является символической ссылкой или точкой соединения; по ссылкам не переходим</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>скрыт; оставлен</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>является системным файлом; оставлен</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>является символической ссылкой; по ссылкам не переходим</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>является папкой; папки не стираются</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>только для чтения; оставлен</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>является устройством или каналом; стираются только файлы на диске</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Стереть с помощью Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Стирает выбранные файлы</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (стереть)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Стереть эти файлы с помощью Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Приветственная картинка</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Дружелюбный синий робот машет рукой рядом с названием Brisvane и вступлением: Этот мастер удаляет ненужные вам файлы и полностью уничтожает их содержимое. Переданная папка очищается файл за файлом и удаляется, когда опустеет. Имена файлов из файловой системы он убрать не может. Нажмите «Далее», чтобы выбрать файлы.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Баннер Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Баннер производителя: эмблема со страницей, выходящей полосками, рядом с названием Tolmerith и девизом Файлы стёрты навсегда.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Файлы для стирания</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>До&amp;бавить</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Картинка процесса</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Чёрно-белый рисунок скомканных бумаг и печатного листа под лупой на светло-сером фоне.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Сколько файлов не удалось стереть</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Нестёртые файлы</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Ход стирания</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Результат стирания</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Завершающая картинка</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Робот поднимает руки рядом с галочкой и строками: Процесс завершён. Все файлы стёрты. На синей полосе внизу: Спасибо, что выбрали Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Процесс завершён. Стёрт %n файл. Нажмите «Далее», чтобы продолжить.</numerusform>
            <numerusform>Процесс завершён. Стёрто %n файла. Нажмите «Далее», чтобы продолжить.</numerusform>
            <numerusform>Процесс завершён. Стёрто %n файлов. Нажмите «Далее», чтобы продолжить.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>Не стёрт %n файл:</numerusform>
            <numerusform>Не стёрто %n файла:</numerusform>
            <numerusform>Не стёрто %n файлов:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Добавьте файлы для стирания.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Движа глюка, аднака!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Ботва, однако!</translation>
    </message>
</context>
</TS>
