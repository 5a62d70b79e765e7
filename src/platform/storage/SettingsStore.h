#pragma once

#include <string>
#include <string_view>

/// Small values by key, kept in settings.json. Changes are written by `Save`, when the app pauses and when it quits.
/// A key holds one value of one type; asked for as another type it gives the fall-back.
namespace sky::SettingsStore {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteAll();

/// Does nothing when nothing has changed. A failure is logged.
void Save();

}  // namespace sky::SettingsStore
