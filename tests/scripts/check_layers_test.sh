#!/usr/bin/env bash
# The layer check fails on each kind of offence and passes a clean tree.
# Usage: check_layers_test.sh CHECK_SCRIPT
set -uo pipefail
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# A tree with one file per folder that keeps the rules.
clean_tree() {
    rm -rf "$tmp/tree"
    for d in platform texts texts/ui records reminders views tools app app/ui views/ui reminders/ui; do
        mkdir -p "$tmp/tree/$d"
    done
    printf '#include <QString>\n#include "platform/ini.h"\n' >"$tmp/tree/records/dates.cpp"
    printf '#include <QDialog>\n#include "reminders/engine.h"\n#include "views/ui/task_list.h"\n' >"$tmp/tree/app/ui/main_window_x.cpp"
    printf '#include <QWidget>\n#include "records/dates.h"\n' >"$tmp/tree/views/ui/task_list.cpp"
    printf '#include <QApplication>\n#include "app/ui/main_window.h"\n' >"$tmp/tree/app/main.cpp"
}

expect() { # expect RC FILE LINE DESCRIPTION
    clean_tree
    [[ -n $2 ]] && printf '%s\n' "$3" >>"$tmp/tree/$2"
    "$check" "$tmp/tree" >"$tmp/out" 2>&1
    local rc=$?
    if [[ $rc != "$1" ]]; then
        echo "FAIL: $4 (exit $rc, expected $1)"
        cat "$tmp/out"
        failed=1
    fi
}

expect_pair() { # expect_pair RC FILE1 LINE1 FILE2 LINE2 DESCRIPTION
    clean_tree
    printf '%s\n' "$3" >>"$tmp/tree/$2"
    printf '%s\n' "$5" >>"$tmp/tree/$4"
    "$check" "$tmp/tree" >"$tmp/out" 2>&1
    local rc=$?
    if [[ $rc != "$1" ]]; then
        echo "FAIL: $6 (exit $rc, expected $1)"
        cat "$tmp/out"
        failed=1
    fi
}

expect 0 "" "" "a clean tree passes"
expect 1 records/dates.cpp '#include <QtWidgets/QDialog>' "a QtWidgets/ include in a logic file"
expect 1 views/date_sorted_list.cpp '#include <QLabel>' "a widget header in a logic file"
expect 1 reminders/engine.cpp '#include "views/date_sorted_list.h"' "a logic file including a higher folder"
expect 1 tools/dialling.cpp '#include "tools/ui/phone_book.h"' "a logic file including a window"
expect 1 reminders/ui/countdown_window.cpp '#include "views/ui/task_list.h"' "a window including a higher folder's window"
expect 1 views/tasks.cpp '#include "tools/alarms.h"' "views including its sibling tools"
expect 1 views/ui/record_search.cpp '#include "app/ui/main_window.h"' "a window outside app/ui including the main window"
expect 0 views/ui/month_calendar.cpp '#include <QDialog>' "a window including widget headers"
expect 1 views/ui/task_list.cpp 'QString m = doc.readString(s, QStringLiteral("em"));' "a record key literal in a window"
expect 0 views/address_book.cpp 'const QString k = QStringLiteral("em");' "a record key literal in a logic file"
expect 0 records/state.h 'struct RecordsState { int rokvelikonoc = 0; };' "state without a hand-over"
expect 1 records/state.h '    std::function<void()> obnovaposuloze;' "a hook field in a state"
expect 1 views/state.h '    std::function<void(int)> after;' "any std::function field in a state"
expect 0 records/state.h '    // no cisloukolu: the editor takes its task' "a hand-over word in a comment"

# Each field of a state.h has one writing folder: a field one folder sets and
# another's window reads back and clears is a hand-over.
expect_writes() { # expect_writes RC DESCRIPTION STATE_LINE [FILE LINE]...
    local rc=$1 what=$2
    clean_tree
    printf '%s\n' "$3" >"$tmp/tree/records/state.h"
    shift 3
    while (($#)); do
        mkdir -p "$(dirname "$tmp/tree/$1")"
        printf '%s\n' "$2" >>"$tmp/tree/$1"
        shift 2
    done
    "$check" "$tmp/tree" >"$tmp/out" 2>&1
    local got=$?
    if [[ $got != "$rc" ]]; then
        echo "FAIL: $what (exit $got, expected $rc)"
        cat "$tmp/out"
        failed=1
    fi
}
state='struct RecordsState {
    int rokvelikonoc = 0;
    int cisloukolu = 0, ukolzmenen = 0; // set by the caller, read by the editor
};'
expect_writes 1 "a field written by the caller's folder and the window's" "$state" \
    views/ui/task_list.cpp '    kx::recordsState().ukolzmenen = 1;' \
    records/ui/task_editor.cpp '    if (kx::recordsState().ukolzmenen) kx::recordsState().ukolzmenen = 0;'
expect_writes 1 "a second declarator written by an increment from two folders" "$state" \
    app/ui/main_window_x.cpp '    ++kx::recordsState().cisloukolu;' \
    records/ui/task_editor.cpp '    kx::recordsState().cisloukolu += 2;'
expect_writes 1 "a field written through a non-const reference and a mutating call" "$state" \
    tools/ui/notes_pad.cpp '    int &n = kx::recordsState().rokvelikonoc;' \
    records/dates.cpp '    kx::recordsState().rokvelikonoc = 2026;'
expect_writes 0 "a field written in one folder, its window included, and read elsewhere" "$state" \
    records/dates.cpp '    kx::recordsState().rokvelikonoc = 2026;' \
    records/ui/task_editor.cpp '    kx::recordsState().rokvelikonoc = 0;' \
    views/ui/task_list.cpp '    if (kx::recordsState().rokvelikonoc == 2026 || kx::recordsState().rokvelikonoc != y) {}' \
    app/ui/main_window_x.cpp '    const int &y = kx::recordsState().rokvelikonoc;'
expect_writes 0 "the folder's own state.cpp starting the object afresh" "$state" \
    records/state.cpp 'void resetRecordsState() { recordsState().cisloukolu = 0; }' \
    views/ui/task_list.cpp '    kx::recordsState().cisloukolu = 3;'
expect 1 views/ui/task_list.cpp 'Form1->findChild<QLabel *>(QStringLiteral("Label12"))->setText(t);' "a window setting another window's control found by name"
expect 1 reminders/ui/countdown_window.cpp '    for (QObject *o : root->findChildren<QObject *>(n))' "a named lookup among another widget's children"
expect 1 app/ui/main_window_x.cpp 'search.findChild<QLineEdit *>("Edit1")->clear();' "a named lookup through an object, not a pointer"
expect 0 views/ui/task_list.cpp 'auto *row = findChild<QHBoxLayout *>(QStringLiteral("buttons"));' "a window finding its own control by name"
expect 0 views/ui/task_list.cpp 'SpinEdit1->findChild<QLineEdit *>()->installEventFilter(this);' "a lookup by type alone"
expect 0 views/ui/task_list.cpp 'for (QAction *a : w->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))' "an unnamed lookup with options"
expect 0 views/task_list.cpp 'w->findChild<QLabel *>(QStringLiteral("Label12"));' "a logic file is not a window (its widget includes fail elsewhere)"
expect 1 texts/ui/window_texts.cpp '    for (QObject *o : root->findChildren<QObject *>(n))' "texts set from below into windows by name"
expect_pair 1 app/ui/window.h '#include "app/ui/clock_part.h"' app/ui/clock_part.cpp '#include "app/ui/window.h"' \
    "a window's header and its part's source that include each other"
expect_pair 1 views/ui/a.h '#include "views/ui/b.h"' views/ui/b.h '#include "views/ui/a.h"' "two headers that include each other"
expect_pair 1 platform/ini_index.h '#include "platform/ini.h"' platform/ini.cpp '#include "platform/ini_index.h"' \
    "a logic header and the source of the document built of it that include each other"
expect_pair 0 app/ui/window.h '#include "app/ui/clock_part.h"' app/ui/window.cpp '#include "app/ui/clock_part.h"' \
    "a window that includes its part, which knows nothing of the window"
expect_pair 0 records/dates.cpp '#include "records/tasks.h"' records/tasks.cpp '#include "records/dates.h"' \
    "two sources that use each other's functions, their headers apart"
expect_pair 0 records/state.h '#include "records/namedays.h"' records/namedays.cpp '#include "records/state.h"' \
    "a folder's state holding a type of the folder whose file reads it"
exit $failed
