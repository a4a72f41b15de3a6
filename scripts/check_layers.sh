#!/usr/bin/env bash
# Keeps the tree's layers as they are meant to be:
#  - a logic file (the top of platform/, texts/, records/, reminders/, views/,
#    tools/, app/) includes no widget header: Qt Core brings the Qt include root,
#    so <QtWidgets/QDialog> would compile there although Widgets is not linked;
#  - folders include one way, platform <- texts <- records <- reminders <- views,
#    tools <- app, and a logic file includes no window of any folder;
#  - no window outside app/ui/ includes the main window's header;
#  - no window spells a record's data-file key as a string literal: the keys
#    stand in records/ (records.h, record_editor.cpp) and windows use those names;
#  - no window looks up another window's controls by object name to set them;
#  - no two files include each other;
#  - a subsystem's state.h holds no hook, and each of its fields is written from
#    one folder.
# Usage: check_layers.sh [SOURCE_DIR [QT_HEADERS_DIR]]; prints each offence and
# exits 1 if there is one.
set -uo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
qt_headers=${2:-}
if [[ -z $qt_headers || ! -d $qt_headers/QtWidgets ]]; then
    qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || true)
fi
if [[ -z $qt_headers || ! -d $qt_headers/QtWidgets ]]; then
    qt_headers=/usr/include/x86_64-linux-gnu/qt6
fi
if [[ ! -d $qt_headers/QtWidgets ]]; then
    echo "no Qt Widgets headers found; give their folder's parent as the second argument"
    exit 2
fi
cd "$root" || exit 2

# Rank of each folder; a folder may include its own headers and those of lower ranks.
declare -A rank=([platform]=0 [texts]=1 [records]=2 [reminders]=3 [views]=4 [tools]=4 [app]=5)

# Includes against the rules allowed for a while, "file|included header": none
# stands today. A window that needs a higher folder's logic or window goes
# through a hook, or the piece moves to the folder that owns it.
known=()
declare -A allowed=()
for k in "${known[@]}"; do allowed[$k]=1; done

failures=0
offence() {
    echo "$1: $2"
    failures=$((failures + 1))
}

is_widget_header() {
    local h=$1
    case $h in
        QtWidgets/* | QtWidgets) return 0 ;;
    esac
    [[ $h != */* && -f $qt_headers/QtWidgets/$h ]]
}

for file in $(find "${!rank[@]}" \( -name '*.cpp' -o -name '*.h' \) | sort); do
    folder=${file%%/*}
    inner=${file#*/}
    logic=1
    [[ $inner == ui/* ]] && logic=0
    # The program's entry point makes the application object; it is not logic.
    [[ $file == app/main.cpp ]] && logic=0

    while IFS= read -r line; do
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
            header=${BASH_REMATCH[1]}
            if ((logic)) && is_widget_header "$header"; then
                offence "$file" "widget header <$header> in a logic file"
            fi
            continue
        fi
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
        header=${BASH_REMATCH[1]}
        target=${header%%/*}
        [[ -n ${rank[$target]+x} && $header == */* ]] || continue
        [[ -n ${allowed["$file|$header"]+x} ]] && continue
        if [[ $header == app/ui/main_window.h && $file != app/ui/* && $file != app/main.cpp ]]; then
            offence "$file" "includes $header; other windows reach the program through its commands"
            continue
        fi
        if ((logic)) && [[ ${header#*/} == ui/* ]]; then
            offence "$file" "a logic file includes the window $header"
            continue
        fi
        if [[ $target != "$folder" ]] && ((rank[$target] >= rank[$folder])); then
            offence "$file" "includes $header of a folder at or above $folder/"
        fi
    done <"$file"
done

# Two files that include each other (a.h or a.cpp includes b.h, and b.h or
# b.cpp includes a.h, one of the two from a header) are one piece in two halves:
# neither can be read, built or tested without the other. A part tells the one
# above it what happened through its signals instead. A folder's state.h holds
# the types of its folder, whose files read that state: that pair is the design.
# A type that a file shares with the pieces it is built of stands in the lower
# piece or in a small header of its own (platform/ini_encoding.h,
# records/contact_source.h). Pairs allowed for a while, "a b": none stands today.
known_circles=()
declare -A circle_allowed=()
for k in "${known_circles[@]}"; do circle_allowed[$k]=1; done
while IFS= read -r pair; do
    [[ -n ${circle_allowed[$pair]+x} ]] && continue
    offence "${pair%% *}" "and ${pair#* } include each other; the lower one says what it needs through signals"
done < <(
    for file in $(find "${!rank[@]}" \( -name '*.cpp' -o -name '*.h' \) | sort); do
        kind=cpp
        [[ $file == *.h ]] && kind=h
        sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)\.h".*/\1/p' "$file" |
            while IFS= read -r header; do
                [[ -n ${rank[${header%%/*}]+x} ]] && echo "${file%.*} $header $kind"
            done
    done | awk '$1 != $2 && $1 !~ /\/state$/ && $2 !~ /\/state$/ {
            edge[$1 " " $2] = 1
            if ($3 == "h") fromHeader[$1 " " $2] = 1
        }
        END {
            for (p in edge) {
                split(p, f, " ")
                back = f[2] " " f[1]
                if (f[1] < f[2] && (back in edge) && ((p in fromHeader) || (back in fromHeader)))
                    print p
            }
        }' | sort
)
for k in "${known_circles[@]}"; do
    a=${k%% *}
    b=${k#* }
    if ! { grep -qs "#include \"$b.h\"" "$a.h" "$a.cpp" && grep -qs "#include \"$a.h\"" "$b.h" "$b.cpp"; }; then
        echo "note: $a and $b no longer include each other; take them off the known circles"
    fi
done

# The record keys windows once read by hand; a quoted one in a window is an offence.
record_keys='jm|pr|ni|ti|em|e2|tl|t2|mo|fa|au|am|ap|pz|ka'
for file in $(find "${!rank[@]}" -path '*/ui/*' \( -name '*.cpp' -o -name '*.h' \) | sort); do
    while IFS= read -r hit; do
        offence "$file" "data-file key literal ${hit}; name it through records/"
    done < <(grep -noE "\"($record_keys)\"" "$file")
done

# A window sets its own controls' texts: a window file that looks a control up by
# its object name among another widget's children (x->findChild<T>(name),
# x.findChildren<T>(name)) reaches into a window that is not its own, and a
# renamed control there would silently lose what was set. A window reaches its
# own controls through its members or a bare findChild<T>(name); lookups by type
# alone (a spin box's line edit, every date field of a window) name no control.
by_name_offences() { # by_name_offences FILE: "line: call" of each named lookup on another object
    grep -noE '(->|\.)[[:space:]]*findChild(ren)?<[^>]*>[[:space:]]*\([^)]*\)' "$1" |
        grep -vE 'findChild(ren)?<[^>]*>[[:space:]]*\([[:space:]]*(QString[[:space:]]*\([[:space:]]*\)|""|Qt::[A-Za-z:]+)?[[:space:]]*([,)]|$)'
}
for file in $(find "${!rank[@]}" -path '*/ui/*' \( -name '*.cpp' -o -name '*.h' \) | sort); do
    hits=$(by_name_offences "$file")
    [[ -z $hits ]] && continue
    while IFS= read -r hit; do
        offence "$file" "looks a control up by name in another window (line ${hit%%:*}); that window sets its own controls"
    done <<<"$hits"
done

# A subsystem's shared state holds state, not a conversation between windows:
# no hook to be run by another window, and each field of a state.h is written
# from one folder. A field that a caller sets and the called window reads back
# and clears (a hand-over: "edit this record", "the answer was yes") is written
# from two; the window takes its work as arguments and gives its outcome instead.
for file in $(find "${!rank[@]}" -name state.h | sort); do
    while IFS= read -r hit; do
        offence "$file" "std::function hook field (line ${hit%%:*}); give the window a callback or a program command"
    done < <(grep -nE '^[^/]*std::function[[:space:]]*<' "$file")
done
# Writes are assignments, increments, mutating calls and non-const references
# through the state's accessor (recordsState().dataini.reset(), ++x.y, T &r = s().f);
# a folder's own state.cpp starts the object afresh and is not counted.
while IFS= read -r hit; do
    offence "${hit%%|*}" "${hit#*|}"
done < <(perl -e '
    my (@states, @sources);
    for my $f (@ARGV) { if ($f =~ m{^\w+/state\.h$}) { push @states, $f } push @sources, $f unless $f =~ m{^\w+/state\.cpp$} }
    my %owner;
    for my $st (@states) {
        open my $in, "<", $st or next; local $/; my $t = <$in>; close $in;
        $t =~ s{//[^\n]*}{}g;
        while ($t =~ /struct\s+\w+State\s*\{(.*?)\}\s*;/sg) {
            for my $decl (split /;/, $1) {
                1 while $decl =~ s/<[^<>]*>//g;
                1 while $decl =~ s/\{[^{}]*\}//g;
                1 while $decl =~ s/\([^()]*\)//g;
                $decl =~ s/\[[^\]]*\]//g;
                for my $part (split /,/, $decl) {
                    $part =~ s/=.*//s;
                    $owner{$1} = $st if $part =~ /(\w+)\s*$/;
                }
            }
        }
    }
    my %rx;
    for my $f (keys %owner) {
        my $acc = qr/\b[a-z]\w*State\(\)\s*\.\s*$f\b(?:\s*(?:\.\w+|\[[^\]]*\]))*/;
        $rx{$f} = qr/$acc\s*(?:[-+*\/|&^]?=(?!=)|\+\+|--)|(?:\+\+|--)\s*(?:kx::)?$acc|$acc\s*\.\s*(?:clear|reset|append|push_back|emplace_back|insert|erase|remove|swap|fill|resize|assign)\s*\(|(?<!const )\b[\w:]+\s*&\s*\w+\s*=\s*(?:kx::)?$acc\s*;|swap\([^;]*$acc/;
    }
    my (%folders, %where);
    for my $src (@sources) {
        open my $in, "<", $src or next;
        my $folder = (split m{/}, $src)[0];
        while (my $line = <$in>) {
            next unless $line =~ /State\(\)/;
            $line =~ s{//.*}{};
            for my $f (keys %rx) {
                next unless $line =~ $rx{$f};
                $where{$f}{$folder} //= "$src:$.";
                $folders{$f}{$folder} = 1;
            }
        }
        close $in;
    }
    for my $f (sort keys %folders) {
        my @in = sort keys %{$folders{$f}};
        next if @in < 2;
        print "$owner{$f}|field $f is written from ", join(" and ", map { "$_/ ($where{$f}{$_})" } @in),
              "; one folder writes it, the others call that folder (a window takes its work and gives its outcome)\n";
    }
' $(find "${!rank[@]}" \( -name '*.cpp' -o -name '*.h' \) | sort))

# An exception that no longer occurs should come off the list, so the rules tighten.
for k in "${known[@]}"; do
    file=${k%%|*}
    header=${k#*|}
    if ! grep -Fq "#include \"$header\"" "$file" 2>/dev/null; then
        echo "note: $file no longer includes $header; take it off the known exceptions"
    fi
done

if ((failures)); then
    echo "$failures layer offence(s)"
    exit 1
fi
echo "layers: no offence (${#known[@]} known exceptions)"
