<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>文件彻底消失。</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>感谢使用 Brisvane。</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>处理已完成。</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>所有文件均已擦除。</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>此向导会删除您不再需要的文件，并销毁其全部内容。</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>交给它的文件夹会被逐个文件清空，清空后即被删除。它无法从文件系统中去除文件名。</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>单击“下一步”选择文件。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>用法：%1 [文件]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>擦除文件：打开擦除程序的窗口，并在其添加文件页面列出这些文件。
在那里按下“下一步”之前，不会擦除任何内容。</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本信息并退出</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>将其后的每个参数都视为文件，即使它
以 - 开头</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>许可证 GPLv3+：GNU GPL 第 3 版或更高版本
&lt;https://gnu.org/licenses/gpl.html&gt;。
这是自由软件：您可以自由修改和重新发布它。
在法律允许的范围内，不提供任何担保。</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1：未知选项“%2”（参见“%1 %3”；名称以 - 开头的文件应放在 %4 之后）</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>管道</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>已跳过“%1”：系统自身的文件夹、主文件夹以及文件系统的根目录永远不会被清空。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>已跳过“%1”：无法读取。</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>本次擦除期间不再显示</translation>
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
        <translation>是管道 (FIFO)；只擦除普通文件</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>是套接字；只擦除普通文件</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>是设备；只擦除普通文件</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>是符号链接或联接点；不跟随链接</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>是隐藏文件；已保留</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>是系统文件；已保留</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>是符号链接；不跟随链接</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>是文件夹；不擦除文件夹</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>是只读文件；已保留</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>是设备或管道；只擦除磁盘上的文件</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>使用 Tolmerith 擦除</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>擦除您选择的文件</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith（擦除）</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>使用 Tolmerith 擦除这些文件</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>欢迎图片</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>一个友好的蓝色机器人在 Brisvane 名称和一段介绍旁挥手：此向导会删除您不再需要的文件，并销毁其全部内容。交给它的文件夹会被逐个文件清空，清空后即被删除。它无法从文件系统中去除文件名。单击“下一步”选择文件。</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith 横幅</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>制作者的横幅：一页纸化为纸条的徽标，旁边是名称 Tolmerith 和标语：文件彻底消失。</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>要擦除的文件</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>处理图片</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>一幅黑白画：浅灰色背景上，几团揉皱的纸和放大镜下的一张印刷纸。</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>本次未能擦除的文件数</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>未擦除的文件</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>擦除进度</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>擦除结果</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>完成图片</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>机器人在一个对勾旁举起双臂，旁边写着：处理已完成。所有文件均已擦除。下方的蓝色条带上写着：感谢使用 Brisvane。</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>处理完成。已擦除 %n 个文件。单击“下一步”继续。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n 个文件未被擦除：</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>请添加要擦除的文件。</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>哎呀，出岔子啦!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>糟糕，搞砸了！</translation>
    </message>
</context>
</TS>
