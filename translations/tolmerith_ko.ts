<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>파일이 완전히 사라집니다.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Brisvane을 사용해 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>처리가 완료되었습니다.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>모든 파일이 지워졌습니다.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>이 마법사는 더 이상 필요 없는 파일을 삭제하고 그 내용 전체를 파기합니다.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>전달된 폴더는 파일을 하나씩 비운 뒤, 비워지면 제거됩니다. 파일 시스템에서 파일 이름을 없앨 수는 없습니다.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>[다음]을 클릭하여 파일을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>사용법: %1 [파일]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>파일 지우기: 지우기 프로그램의 창을 열고 파일 추가 페이지에 그 파일들을 나열합니다.
그곳에서 [다음]을 누르기 전에는 아무것도 지워지지 않습니다.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>이 도움말을 표시하고 종료</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>버전을 표시하고 종료</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>이후의 모든 인수를 파일로 취급 (- 로 시작하는
인수도 포함)</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>라이선스 GPLv3+: GNU GPL 버전 3 이상 &lt;https://gnu.org/licenses/gpl.html&gt;.
이 프로그램은 자유 소프트웨어입니다: 자유롭게 수정하고 재배포할 수 있습니다.
법률이 허용하는 범위 내에서 어떠한 보증도 없습니다.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: 알 수 없는 옵션 &apos;%2&apos; (&apos;%1 %3&apos; 참조; 이름이 - 로 시작하는 파일은 %4 뒤에 둡니다)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>파이프</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>&quot;%1&quot;은(는) 제외되었습니다: 시스템 자체 폴더, 홈 폴더, 파일 시스템의 루트는 절대 비우지 않습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>&quot;%1&quot;은(는) 제외되었습니다: 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>이번 실행 중에는 다시 표시하지 않음</translation>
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
        <translation>심볼릭 링크입니다. 링크는 따라가지 않습니다</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>폴더입니다. 폴더는 지우지 않습니다</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>읽기 전용입니다. 남겨 둡니다</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>파이프(FIFO)입니다. 일반 파일만 지웁니다</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>소켓입니다. 일반 파일만 지웁니다</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>장치입니다. 일반 파일만 지웁니다</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>심볼릭 링크 또는 정션입니다. 링크는 따라가지 않습니다</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>숨김 파일입니다. 남겨 둡니다</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>시스템 파일입니다. 남겨 둡니다</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>장치 또는 파이프입니다. 디스크의 파일만 지웁니다</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Tolmerith로 지우기</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>선택한 파일 지우기</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (지우기)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>이 파일들을 Tolmerith로 지우기</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>환영 그림</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>친근한 파란 로봇이 Brisvane 이름과 소개 글 옆에서 손을 흔듭니다: 이 마법사는 더 이상 필요 없는 파일을 삭제하고 그 내용 전체를 파기합니다. 전달된 폴더는 파일을 하나씩 비운 뒤, 비워지면 제거됩니다. 파일 시스템에서 파일 이름을 없앨 수는 없습니다. [다음]을 클릭하여 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith 배너</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>제작사의 배너: 종이 한 장이 가늘게 잘려 나오는 엠블럼 옆에 이름 Tolmerith와 슬로건: 파일이 완전히 사라집니다.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>지울 파일</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>비우기(&amp;C)</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>처리 그림</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>밝은 회색 바탕에 구겨진 종이들과 돋보기 아래의 인쇄된 종이 한 장을 그린 흑백 그림.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>이번 실행에서 지우지 못한 파일 수</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>지우지 못한 파일</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>지우기 진행률</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>지우기 결과</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>완료 그림</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>로봇이 체크 표시 옆에서 두 팔을 들고 있고, 다음 문장이 있습니다: 처리가 완료되었습니다. 모든 파일이 지워졌습니다. 아래쪽 파란 띠에는: Brisvane을 사용해 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>지울 파일을 추가하세요.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>아이고, 꼬였네!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>이런, 망했다!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>처리 완료. 파일 %n개를 지웠습니다. 계속하려면 [다음]을 클릭하세요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>파일 %n개를 지우지 못했습니다:</numerusform>
        </translation>
    </message>
</context>
</TS>
