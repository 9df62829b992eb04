<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>ファイルは完全に消えました。</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Brisvane のご利用に感謝します。</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>処理が完了しました。</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>全ファイルを消去しました。</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>このウィザードは、不要になったファイルを削除し、その内容をすべて破壊します。</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>渡されたフォルダーはファイルごとに空にされ、空になると削除されます。ファイル名をファイルシステムから消すことはできません。</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>[次へ] をクリックしてファイルを選択します。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>使い方: %1 [ファイル]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>ファイルを消去します: 消去プログラムのウィンドウを開き、ファイル追加
ページにファイルを並べます。そこで [次へ] を押すまで何も消去しません。</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>これ以降の引数はすべてファイルとして扱う (- で
始まるものも含む)</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>ライセンス GPLv3+: GNU GPL バージョン 3 以降
&lt;https://gnu.org/licenses/gpl.html&gt;
これはフリーソフトウェアです。自由に変更および再配布できます。
法律で認められる範囲で、一切の保証はありません。</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: 不明なオプション &apos;%2&apos; です (&apos;%1 %3&apos; を参照。名前が - で始まるファイルは %4 の後に指定します)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>パイプ</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>「%1」は除外しました: システムのフォルダー、ホームフォルダー、ファイルシステムのルートは空にしません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>「%1」は除外しました: 読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>この消去が終わるまで表示しない</translation>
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
        <translation>パイプ (FIFO) です。通常のファイルのみ消去します</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>ソケットです。通常のファイルのみ消去します</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>デバイスです。通常のファイルのみ消去します</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>シンボリックリンクまたはジャンクションです。リンクはたどりません</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>隠しファイルです。残しました</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>システムファイルです。残しました</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>シンボリックリンクです。リンクはたどりません</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>フォルダーです。フォルダーは消去しません</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>読み取り専用です。残しました</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>デバイスまたはパイプです。ディスク上のファイルのみ消去します</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Tolmerith で消去</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>選んだファイルを消去します</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (消去)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>これらのファイルを Tolmerith で消去</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>ようこそ画像</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>親しみやすい青いロボットが、Brisvane という名前と次の紹介文の横で手を振っています: このウィザードは、不要になったファイルを削除し、その内容をすべて破壊します。渡されたフォルダーはファイルごとに空にされ、空になると削除されます。ファイル名をファイルシステムから消すことはできません。[次へ] をクリックしてファイルを選択します。</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith バナー</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>メーカーのバナー: 細断されて出てくるページのエンブレムの横に、Tolmerith という名前とスローガン: ファイルは完全に消えました。</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>消去するファイル</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>除外(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>処理の画像</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>薄い灰色の背景に、くしゃくしゃの紙と虫眼鏡の下の印刷された紙を描いた白黒の絵。</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>消去できなかったファイルの数</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>消去されなかったファイル</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>消去の進行状況</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>消去の結果</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>完了の画像</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>ロボットがチェックマークの横で両手を上げ、次の文が書かれています: 処理が完了しました。全ファイルを消去しました。 下の青い帯には: Brisvane のご利用に感謝します。</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>完了しました。%n 個のファイルを消去しました。[次へ] で続行します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n 個のファイルを消去できませんでした:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>消去するファイルを追加してください。</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>うわっ、バグった!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>あらら、やっちゃった!</translation>
    </message>
</context>
</TS>
