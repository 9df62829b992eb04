<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>檔案永遠消失。</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>感謝使用 Brisvane。</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>處理已完成。</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>所有檔案皆已抹除。</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>此精靈會刪除您不再需要的檔案，並銷毀其全部內容。</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>交給它的資料夾會逐一清空檔案，清空後隨即移除。它無法從檔案系統中移除檔案名稱。</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>按一下「下一步」選擇檔案。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>用法：%1 [檔案]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>抹除檔案：開啟抹除程式的視窗，並在其新增檔案頁面列出這些檔案。
在那裡按下「下一步」之前，不會抹除任何內容。</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>顯示此說明並結束</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>顯示版本資訊並結束</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>將其後的每個引數都視為檔案，即使它
以 - 開頭</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>授權條款 GPLv3+：GNU GPL 第 3 版或更新版本
&lt;https://gnu.org/licenses/gpl.html&gt;。
這是自由軟體：您可以自由修改並重新散布。
在法律允許的範圍內，不提供任何擔保。</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1：未知的選項「%2」（請參閱「%1 %3」；名稱以 - 開頭的檔案應放在 %4 之後）</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>管線</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>通訊端</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>已略過「%1」：系統本身的資料夾、家目錄以及檔案系統的根目錄永遠不會被清空。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>已略過「%1」：無法讀取。</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>本次抹除期間不再顯示</translation>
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
        <source>is a symbolic link; links are not followed</source>
        <translation>是符號連結；不跟隨連結</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>是資料夾；不抹除資料夾</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>是唯讀檔案；已保留</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>是管線 (FIFO)；只抹除一般檔案</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>是通訊端；只抹除一般檔案</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>是裝置；只抹除一般檔案</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>是符號連結或連接點；不跟隨連結</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>是隱藏檔案；已保留</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>是系統檔案；已保留</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>是裝置或管線；只抹除磁碟上的檔案</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>使用 Tolmerith 抹除</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>抹除您選擇的檔案</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith（抹除）</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>使用 Tolmerith 抹除這些檔案</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>歡迎圖片</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>一個友善的藍色機器人在 Brisvane 名稱和一段介紹旁揮手：此精靈會刪除您不再需要的檔案，並銷毀其全部內容。交給它的資料夾會逐一清空檔案，清空後隨即移除。它無法從檔案系統中移除檔案名稱。按一下「下一步」選擇檔案。</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith 橫幅</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>製作者的橫幅：一頁紙化為紙條的標誌，旁邊是名稱 Tolmerith 和標語：檔案永遠消失。</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>要抹除的檔案</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>處理圖片</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>一幅黑白畫：淺灰色背景上，幾團揉皺的紙和放大鏡下的一張印刷紙。</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>本次未能抹除的檔案數</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>未抹除的檔案</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>抹除進度</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>抹除結果</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>完成圖片</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>機器人在一個勾號旁舉起雙臂，旁邊寫著：處理已完成。所有檔案皆已抹除。下方的藍色條帶上寫著：感謝使用 Brisvane。</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>結束(&amp;X)</translation>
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
        <translation>關閉(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>請新增要抹除的檔案。</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>哎唷，出包了!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>慘了，搞砸了！</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>處理完成。已抹除 %n 個檔案。按一下「下一步」繼續。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n 個檔案未被抹除：</numerusform>
        </translation>
    </message>
</context>
</TS>
