#!/usr/bin/env bash
# Fails when a file includes a header from a layer above its own (README, Layout): the root
# (Project/app) on top, then the windows, then the widget-free logic, then platform/. The
# windows reach one another only through the root, so no window folder names another's.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

# forbid <folder> <pattern of included paths it must not name> <why>
forbid() {
  local hits
  hits=$(git ls-files "$1/*.cpp" "$1/*.h" | xargs -r grep -nE "^#include \"($2)" || true)
  if [ -n "$hits" ]; then
    echo "$1 may not include $2 ($3):"
    echo "$hits" | sed 's/^/  /'
    status=1
  fi
}

forbid platform 'app/|core/|calculator/|skin/|cash/|options/|support/' "platform is the lowest layer"
forbid DLL 'app/|core/|calculator/|skin/|cash/|options/|support/' "the component knows only platform"
forbid Zavudezivur 'app/|core/|calculator/|skin/|cash/|options/|support/' "the reset program knows only platform"
forbid Project/core 'app/|calculator/|skin/|cash/|options/|support/' "core is the base of the program"
forbid Project/calculator 'app/|cash/|options/|support/|skin/scins' "windows reach each other through the root"
forbid Project/cash 'app/|calculator/|skin/|options/|support/' "windows reach each other through the root"
forbid Project/options 'app/|calculator/|skin/|cash/|support/' "windows reach each other through the root"
forbid Project/skin 'app/|cash/|options/|support/|calculator/(calc|calc_context|shaped_label|picture_key|tape_view|label_events|lock_light)\.h' "windows reach each other through the root"
forbid Project/app 'support/' "test doubles are for tests only"

# The logic libraries stay free of widgets.
logic=$(git ls-files Project/core Project/calculator Project/skin Project/cash platform/keyboard | grep -E '\.(h|cpp)$' |
  grep -E '/(app_settings|ini_file|vemt_object|report_file|report_writer|quick_launch|texts|start_rules|run_context|window_hub|engine|tape|memory_bank|copy_text|key_map|key_table|virtual_keys|hot_key|corner_anim|window_region|key_effects|calc_state|skin_look|look|look_wearer|default_skin|skin_loader|skin_error|art_painter|art_cache|builtin_art|key_codes|cash_counter|cash_state|cash_commands|cash_text_rows|cash_report|calendar_report|preview_texts|skin_ini|skin_paths|skin_picture|skin_stages|state_sheets|scins_list)\.' || true)
widgets=$(echo "$logic" | xargs -r grep -nE '^#include <(QWidget|QLabel|QApplication|QListWidget|QListView|QMenu|QAction|QMessageBox|QFileDialog|QComboBox)>' || true)
if [ -n "$widgets" ]; then
  echo "widget-free logic includes a widget header:"
  echo "$widgets" | sed 's/^/  /'
  status=1
fi
[ $status -eq 0 ] && echo "layer check: no include crosses a layer upwards"
exit $status
