#!/bin/bash
# Paints data/icons/theme/ again from Debian's Adwaita icon theme (package
# adwaita-icon-theme): the icons the main window's two bars (20 and 22 pixels)
# and the current reminders (16 pixels) show in their first frame. Run after
# changing one of those icons, from the project folder, with a build in build/.
set -euo pipefail
cmake --build build --target kx_paint_theme_icons
rm -f data/icons/theme/*.argb
build/kx_paint_theme_icons data/icons/theme \
  20 appointment-soon contact-new edit-delete x-office-address-book appointment-new accessories-text-editor \
     x-office-calendar x-office-document view-sort-ascending x-office-spreadsheet address-book-new edit-find \
     system-search weather-few-clouds-symbolic weather-clear-symbolic accessories-dictionary help-faq alarm-symbolic \
     preferences-system preferences-desktop-theme system-run software-update-available emblem-web \
     document-save-as document-open changes-prevent help-about help-contents \
  -- 22 x-office-calendar appointment-soon view-sort-ascending x-office-address-book x-office-document \
     accessories-text-editor \
  -- 16 mail-send call-start image-x-generic
