#!/usr/bin/env bash
# Runs the include check over one-file trees, each with an include that the layering allows or
# forbids, and fails when the check's verdict differs from the expected one.
# Usage: check-includes-test.sh <check-includes.sh>
set -uo pipefail
check=${1:?usage: check-includes-test.sh <check-includes.sh>}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Case name, file, include line, expected exit status of the check (0 allowed, 1 refused).
cases=(
  "RuntimeIncludesPlatform|runtime/A.cpp|#include \"platform/Clock.h\"|1"
  "RuntimeIncludesDialogsInAHeader|runtime/A.h|#include \"dialogs/FactFile.h\"|1"
  "RuntimeIncludesAppIndented|runtime/A.cpp|  #  include \"app/RunLog.h\"|1"
  "RuntimeIncludesResourcesInAngles|runtime/A.cpp|#include <resources/MainWindowTemplate.h>|1"
  "RuntimeIncludesKnowledge|runtime/A.cpp|#include \"knowledge/RuleCluster.h\"|1"
  "RuntimeIncludesCommon|runtime/A.cpp|#include \"common/DialogResult.h\"|0"
  "RuntimeIncludesASystemHeader|runtime/A.cpp|#include <sys/stat.h>|0"
  "KnowledgeIncludesApp|knowledge/A.cpp|#include \"app/ConsultationHooks.h\"|1"
  "KnowledgeIncludesPlatform|knowledge/A.h|#include \"platform/Dialog.h\"|1"
  "KnowledgeIncludesRuntime|knowledge/A.cpp|#include \"runtime/FactTable.h\"|0"
  "PlatformIncludesRuntime|platform/A.cpp|#include \"runtime/Values.h\"|1"
  "PlatformIncludesResources|platform/A.cpp|#include \"resources/MainWindowTemplate.h\"|1"
  "PlatformIncludesCommon|platform/A.cpp|#include \"common/DialogResult.h\"|0"
  "PlatformIncludesQt|platform/A.cpp|#include <QWidget>|0"
  "ResourcesIncludesRuntime|resources/A.h|#include \"runtime/Values.h\"|1"
  "ResourcesIncludesPlatform|resources/A.h|#include \"platform/DialogTemplate.h\"|0"
  "DialogsIncludesApp|dialogs/A.cpp|#include \"app/Consultation.h\"|1"
  "DialogsIncludesKnowledge|dialogs/A.cpp|#include \"knowledge/InferenceEngine.h\"|1"
  "DialogsIncludesRuntimeAndPlatform|dialogs/A.cpp|#include \"runtime/FactTable.h\"|0"
  "AppIncludesEveryLayer|app/A.cpp|#include \"knowledge/InferenceEngine.h\"|0"
  "CommentedIncludeIsNoInclude|runtime/A.cpp|// #include \"platform/Clock.h\"|0"
)

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name file include expected <<<"$entry"
  tree="$scratch/$name"
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$include" >"$tree/$file"
  bash "$check" "$tree" >"$tree.out" 2>&1
  actual=$?
  if [ "$actual" != "$expected" ]; then
    echo "FAIL $name: exit $actual, expected $expected"
    cat "$tree.out"
    failed=1
  elif [ "$expected" = 1 ] && ! grep -q "^$file:1:" "$tree.out"; then
    echo "FAIL $name: the offending line is not named"
    cat "$tree.out"
    failed=1
  fi
done
exit $failed
