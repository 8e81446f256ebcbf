#pragma once

#include "bake/Job.h"

#include <map>

namespace bake {

/// The whole of a file; empty when it cannot be read.
std::string ReadText(const Path& file);

/// The files below a folder, as sorted paths relative to it.
std::vector<std::string> ListFiles(const Path& folder);

/// The recipe files of a resource folder.
class Recipes {
public:
    explicit Recipes(Path folder) : Folder(std::move(folder)) {}

    /// The jobs of every sound recipe, tune and video. A malformed file adds its complaint instead.
    std::vector<Job> ReadAll(std::vector<std::string>& complaints);

    bool Has(const std::string& file) const { return is_regular_file(Folder / file); }
    const Data& Open(const std::string& file);

private:
    std::vector<Job> Read(const std::string& file);

    Path Folder;
    std::map<std::string, Document> Documents;
};

} // namespace bake
