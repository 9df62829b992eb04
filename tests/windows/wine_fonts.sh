# Sourced by the scripts that make the tests' wine prefixes.
#
# The window's font, Tahoma, has no Japanese or Chinese glyphs. Windows links
# it to its own CJK fonts, so such a text in it shows (and measures) in those;
# a new wine prefix links it to Windows' font files, which are not here. This
# links it to the ones Debian installs (fonts-ipafont-gothic,
# fonts-wqy-microhei) instead, found by file name as Windows finds its own.
# The arguments are the command that runs wine in the current WINEPREFIX.
link_cjk_fonts() {
  "$@" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
    /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic\0wqy-microhei.ttc,WenQuanYi Micro Hei' /f
}
