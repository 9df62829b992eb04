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
# pointed elsewhere.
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
