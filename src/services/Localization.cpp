#include "services/Localization.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace services {

Status Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    if (ec)
        return Status::Failure("localization: cannot read the folder " + folder.string() + ": " +
                               ec.message());
    std::vector<std::filesystem::path> files;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::string errors;
    for (const auto& file : files) {
        Status s = LoadFile(file.stem().string(), file);
        if (!s) errors += (errors.empty() ? "" : "; ") + s.Message();
    }
    if (ec) errors += (errors.empty() ? "" : "; ") + ("localization: cannot list " + folder.string());
    return errors.empty() ? Status::Success() : Status::Failure(errors);
}

Status Localization::LoadFile(const std::string& language, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Status::Failure("localization: cannot open " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Status::Failure("localization: cannot read " + file.string());
    Status s = LoadText(language, text.str());
    if (!s) return Status::Failure("localization: " + file.string() + ": " + s.Message());
    return s;
}

Status Localization::LoadText(const std::string& language, std::string_view json) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json.begin(), json.end());
    } catch (const nlohmann::json::exception& e) {
        std::string what = e.what();
        auto cut = what.find("] ");
        return Status::Failure(cut == std::string::npos ? what : what.substr(cut + 2));
    }
    if (!document.is_object()) return Status::Failure("expected an object of key: text");
    Table table;
    for (auto& [key, value] : document.items()) {
        if (!value.is_string()) return Status::Failure("the value of \"" + key + "\" is not a text");
        table.emplace(key, value.get<std::string>());
    }
    tables_[language] = std::move(table);
    if (onChanged_ && (language == language_ || language == fallback_)) onChanged_();
    return Status::Success();
}

bool Localization::SetLanguage(const std::string& language) {
    if (!tables_.count(language)) return false;
    if (language == language_) return true;
    language_ = language;
    if (onChanged_) onChanged_();
    return true;
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (auto& [name, table] : tables_) names.push_back(name);
    return names;
}

const std::string* Localization::Find(const std::string& language, std::string_view key) const {
    auto t = tables_.find(language);
    if (t == tables_.end()) return nullptr;
    auto it = t->second.find(key);
    return it == t->second.end() ? nullptr : &it->second;
}

bool Localization::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

const std::string* Localization::Find(std::string_view key) const {
    if (const std::string* text = Find(language_, key)) return text;
    return Find(fallback_, key);
}

std::string Localization::Get(std::string_view key) const {
    if (const std::string* text = Find(language_, key)) return *text;
    if (const std::string* text = Find(fallback_, key)) return *text;
    return std::string(key);
}

}  // namespace services
