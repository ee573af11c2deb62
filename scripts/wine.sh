# use_wine_prefix FOLDER: makes Wine run in that private prefix, with Russian regional settings.
# Creates the prefix if need be.
use_wine_prefix() {
  export WINEPREFIX=$1
  # Wine's own chatter, its offers to download add-ons, and its entries in the desktop's menus.
  export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

  # Wine takes the regional settings from the locale. A private one leaves the system's alone.
  export LOCPATH=$WINEPREFIX/locales
  if [[ ! -d $LOCPATH/ru_RU.UTF-8 ]]; then
    mkdir -p "$LOCPATH"
    localedef --inputfile ru_RU --charmap UTF-8 "$LOCPATH/ru_RU.UTF-8"
  fi
  wine() { env LC_ALL=ru_RU.UTF-8 wine "$@"; }

  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "==> Preparing Wine in $WINEPREFIX"
    wine wineboot --init
    wineserver --wait
  fi
}
