# Sourced by the scripts that make the tests' wine prefixes: the window's
# font as Windows has it, in a prefix of wine's.
#
# Tahoma: Debian's fonts-wine installs it where this wine does not look for
# its own fonts, so without it here the window would be measured and drawn in
# whatever fontconfig offers instead.
#
# Tahoma has no Japanese or Chinese glyphs. Windows links it to its CJK fonts
# (MS UI Gothic in msgothic.ttc first, SimSun in simsun.ttc later) and draws
# such a text in those; wine keeps the same links, but the files are
# Microsoft's. The ones Debian installs (fonts-ipafont-gothic,
# fonts-wqy-microhei) stand in under those file and family names: wine
# rewrites the links themselves at every start, so the links cannot be
# pointed elsewhere. WenQuanYi also has the Hangul and the Traditional Han.
#
# Windows' own Tahoma has Thai, Greek and Vietnamese letters, and Windows
# draws Devanagari in a fallback font; wine's Tahoma has none of them, and
# wine falls back to no font but the linked ones, so they came out as boxes.
# Linked fonts later in Tahoma's list that the window has no other use for
# stand in for them: Loma (Thai) as Gulim, DejaVu Sans (Vietnamese) as Yu
# Gothic UI, Lohit Devanagari as Malgun Gothic. Greek is drawn from the
# Japanese font, the first linked, which has it. Wine measures Thai and
# draws Devanagari (unshaped) with these links, but still draws Thai as
# boxes.
#
# The arguments are the command that runs wine in the current WINEPREFIX.
window_fonts=(
  "tahoma.ttf /usr/share/wine/fonts/tahoma.ttf"
  "tahomabd.ttf /usr/share/wine/fonts/tahomabd.ttf"
  "msgothic.ttc /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf MS UI Gothic=IPAPGothic"
  "simsun.ttc /usr/share/fonts/truetype/wqy/wqy-microhei.ttc SimSun=WenQuanYi Micro Hei"
  "gulim.ttc /usr/share/fonts/truetype/tlwg/Loma.ttf Gulim=Loma"
  "yugothm.ttc /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf Yu Gothic UI=DejaVu Sans"
  "malgun.ttf /usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf Malgun Gothic=Lohit Devanagari"
)
provide_window_fonts() {
  local fonts=$WINEPREFIX/drive_c/windows/Fonts entry name file family
  for entry in "${window_fonts[@]}"; do
    read -r name file family <<<"$entry"
    [ -f "$file" ] || { echo "wine_fonts: $file is missing" >&2; return 1; }
    ln -sf "$file" "$fonts/$name" || return 1
    [ -z "$family" ] ||
      "$@" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${family%%=*}" /d "${family#*=}" /f || return 1
  done
}
