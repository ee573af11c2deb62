# use_wine_prefix FOLDER: makes Wine run in that private prefix, with Russian regional settings.
# Creates the prefix if need be.
use_wine_prefix() {
  export WINEPREFIX=$1
  # Off: Wine's own chatter, its offers to download add-ons, and its entries in the desktop's menus.
  export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

  # Wine takes the regional settings from the locale. A private one leaves the system's alone.
  local locales=$WINEPREFIX/locales
  if [[ ! -d $locales/ru_RU.UTF-8 ]]; then
    mkdir -p "$locales"
    localedef --inputfile ru_RU --charmap UTF-8 "$locales/ru_RU.UTF-8"
  fi
  # This shell cannot see the private locale and would warn of it; the programs it starts can.
  export LOCPATH=$locales
  { export LC_ALL=ru_RU.UTF-8; } 2>/dev/null

  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "==> Preparing Wine in $WINEPREFIX"
    wine wineboot --init &>"$WINEPREFIX/wineboot.log" || { cat "$WINEPREFIX/wineboot.log" && false; }
    wineserver --wait
  fi
}
