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
# Tahoma on Windows draws Hebrew itself; wine's has Arabic and Persian but
# no Hebrew, and a right-to-left text is drawn in the selected font alone,
# never from its links. So the prefix gets a Tahoma made with the Hebrew
# letters of DejaVu Sans (fonts-dejavu-core) added (hebrew_letters.py), its
# own glyphs untouched.
#
# The arguments are the command that runs wine in the current WINEPREFIX.
hebrew_fonts=(
  "tahoma.ttf /usr/share/wine/fonts/tahoma.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "tahomabd.ttf /usr/share/wine/fonts/tahomabd.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
)
hebrew_letters=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/hebrew_letters.py
window_fonts=(
  "msgothic.ttc /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf MS UI Gothic=IPAPGothic"
  "simsun.ttc /usr/share/fonts/truetype/wqy/wqy-microhei.ttc SimSun=WenQuanYi Micro Hei"
  "gulim.ttc /usr/share/fonts/truetype/tlwg/Loma.ttf Gulim=Loma"
  "yugothm.ttc /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf Yu Gothic UI=DejaVu Sans"
  "malgun.ttf /usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf Malgun Gothic=Lohit Devanagari"
)
provide_window_fonts() {
  local fonts=$WINEPREFIX/drive_c/windows/Fonts entry name file family donor
  for entry in "${hebrew_fonts[@]}"; do
    read -r name file donor <<<"$entry"
    # Written anew, never through a link to the font it is made from.
    rm -f "$fonts/$name" && /usr/bin/python3 "$hebrew_letters" "$file" "$donor" "$fonts/$name" || return 1
  done
  for entry in "${window_fonts[@]}"; do
    read -r name file family <<<"$entry"
    [ -f "$file" ] || { echo "wine_fonts: $file is missing" >&2; return 1; }
    ln -sf "$file" "$fonts/$name" || return 1
    [ -z "$family" ] ||
      "$@" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${family%%=*}" /d "${family#*=}" /f || return 1
  done
}
