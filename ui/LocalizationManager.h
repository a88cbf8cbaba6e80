#pragma once

#include "core/SingletonBehaviour.h"
#include "ui/FormatArg.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zeph {

// The localised texts by key, read from the key-value text resource (see ByteReader). A text
// downloaded at start-up and stored in the preference store under the resource's name replaces
// the built-in one; audit mode switches to a table of its own.
class LocalizationManager : public SingletonBehaviour<LocalizationManager> {
public:
    // Resource path of the normal text table.
    std::string Text = "Config/zhhans.txt";
    // Resource path of the table used in audit mode.
    std::string Text_Audit = "Config/zhhans_audit.txt";

    // Rebuilds the table: from the stored download of the normal table when there is a non-empty
    // one, else from the built-in resource.
    void Init();
    // The text of a key; a missing key is logged and the key itself returned.
    std::string GetString(std::string_view key) const;
    // The text of a key with {0}, {1} ... replaced by the arguments. A missing or empty text is
    // logged and the key returned unformatted; placeholders without an argument stay as written
    // and are logged.
    std::string GetStringFormat(std::string_view key, const std::vector<FormatArg>& args) const;
    // GetString on the scene's manager; the key itself when the scene has none.
    static std::string TextOf(std::string_view key);
    // GetStringFormat on the scene's manager; the key itself when the scene has none.
    static std::string FormatOf(std::string_view key, const std::vector<FormatArg>& args);
    // Replaces the table with the one in `text`.
    void RefreshDic(std::string_view text);
    // Replaces the table with the audit-mode table.
    void SwitchAudit();
    // Name under which a downloaded normal table is stored: the resource's file name without
    // folder and extension ("zhhans").
    std::string TextName() const;
    // Number of keys in the table.
    int Count() const { return static_cast<int>(_dic.size()); }

protected:
    void Awake() override;

private:
    // Replaces the table with the one in a built-in resource.
    void LoadResource(std::string_view path);
    // Logs a key that has no text.
    static void LogMissing(std::string_view key);

    std::unordered_map<std::string, std::string> _dic;  // text by key
};

}  // namespace zeph
