/*
 * Turns a typed name into the title of the player's home. The tutorial's event opens the panel,
 * each edit previews the text on the sign, and confirming stores the result and hands control to
 * the player. The trimmed name goes into the preferences, but the save record's playerName
 * receives the whole title. OnStart passes that title through BuildHomeTitle again, which works
 * because a complete title comes back without a second suffix.
 */
#include "game/level/PlayerNameSetup.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "game/bases/BaseController.h"
#include "game/level/GameManager.h"
#include "game/level/TutotialManager.h"
#include "game/save/SaveManager.h"

namespace game {
namespace {

/// Every white-space character of Unicode, as UTF-8.
constexpr std::string_view kBlanks[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                        "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                        "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                        "\u2029", "\u202F", "\u205F", "\u3000"};

std::string TrimmedOrDefault(std::string_view name) {
    // Repeats until a pass removes nothing, since the blanks are tried in a fixed order. For a tab
    // followed by a space, the first pass removes the tab and the second the space. An empty name
    // skips the loop and takes the default.
    for (std::size_t before = 0; before != name.size();) {
        before = name.size();
        for (const std::string_view blank : kBlanks) {
            if (name.starts_with(blank)) name.remove_prefix(blank.size());
            if (name.ends_with(blank)) name.remove_suffix(blank.size());
        }
    }
    return std::string{name.empty() ? "Player" : name};
}

std::string LowerCase(std::string text) {
    for (char& letter : text) {
        // Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay intact.
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

}  // namespace

void PlayerNameSetup::OnEnable() {
    // The event belongs to the class rather than to one tutorial object, so this needs no
    // reference to it; OnDisable removes the subscription.
    TutotialManager::OnShowNamePanel.Add(*this, &PlayerNameSetup::StartPlayerName);
}

void PlayerNameSetup::OnDisable() {
    TutotialManager::OnShowNamePanel.Remove(*this);
}

void PlayerNameSetup::OnStart() {
    if (playerBase) playerBase->SetBaseName(BuildHomeTitle(CurrentSave().playerName));
}

std::string PlayerNameSetup::BuildHomeTitle(std::string_view name) {
    std::string owner = TrimmedOrDefault(name);
    const std::string lower = LowerCase(owner);
    // Compared in lower case but returned as typed: "alex's HOME" counts as complete and keeps its
    // spelling.
    if (lower.ends_with("'s home") || lower.ends_with("' home")) return owner;
    return owner + (lower.ends_with('s') ? "' Home" : "'s Home");
}

void PlayerNameSetup::StartPlayerName() {
    if (CurrentSave().playerName.empty()) SetActive(namePanel, true);
}

void PlayerNameSetup::OnChangeName() {
    if (!playerBase || !nameInput) return engine::log::Error("The name panel has no home or no input.");
    // A preview of the raw input: nothing is trimmed, completed or saved until the name is
    // confirmed.
    playerBase->SetBaseName(nameInput->GetText());
}

void PlayerNameSetup::OnConfirmName() {
    if (!nameInput) return;
    const std::string name = TrimmedOrDefault(nameInput->GetText());
    auto& preferences = GetWorld().Service<engine::PreferenceStore>();
    preferences.SetString(PlayerNameKey, name);
    preferences.Save();

    const std::string title = BuildHomeTitle(name);
    CurrentSave().playerName = title;
    SaveManager::Instance->SaveGame();
    if (playerBase) playerBase->SetBaseName(title);
    SetActive(namePanel, false);

    // The name is already saved and on the sign here, so a scene without a GameManager only misses
    // the handover.
    if (!GameManager::Instance) return;
    GameManager::Instance->HandOverToPlayer();
    SetActive(GameManager::Instance->skipButton, false);
}

}  // namespace game
