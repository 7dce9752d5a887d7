#!/usr/bin/env bash
# Kills a program that saves a project in a loop at random moments, 50 times: after every kill
# the file opens and holds the old or the new version whole. A save removes what killed saves
# left behind.
#   kill_test.sh SAVE_LOOP EXAMPLE FOLDER
set -u
helper="$1" example="$2" folder="$3"
kills=50
rm -rf "$folder"
mkdir -p "$folder"
target="$folder/project.vrn"
"$helper" versions "$example" "$folder/old.vrn" "$folder/new.vrn" || { echo "the two versions were not written"; exit 1; }
cp "$folder/old.vrn" "$target"

stopped=0
for ((i = 1; i <= kills; i++)); do
  "$helper" loop "$example" "$target" &
  pid=$!
  # Past the start of the program, into its saves.
  sleep "$(printf '0.%03d' $((RANDOM % 600 + 300)))"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  if ! cmp -s "$target" "$folder/old.vrn" && ! cmp -s "$target" "$folder/new.vrn"; then
    echo "kill $i: the file is neither the old nor the new version"
    exit 1
  fi
  "$helper" check "$target" || { echo "kill $i: the file does not open"; exit 1; }
  # A killed save leaves its temporary file; the next save removes it, so they never pile up.
  left=$(find "$folder" -name '.project.vrn.~*' | wc -l)
  [ "$left" -le 1 ] || { echo "kill $i: $left temporary files of killed saves are left"; exit 1; }
  stopped=$((stopped + left))
done

# Some kills must have stopped a save half way, or the test proved nothing.
[ "$stopped" -gt 0 ] || { echo "no kill stopped a save"; exit 1; }
"$helper" save "$example" "$target" || { echo "the last save failed"; exit 1; }
remaining=$(find "$folder" -name '.project.vrn.~*' | wc -l)
[ "$remaining" -eq 0 ] || { echo "$remaining temporary files of killed saves are left"; exit 1; }
rm -rf "$folder"
echo "$kills kills, every file whole"
