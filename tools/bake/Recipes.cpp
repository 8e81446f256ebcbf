/*
 * Finds the recipe files below a folder and turns each into jobs according to the ending of its
 * name. Parsed documents are kept, because one recipe may open another.
 */
#include "bake/Recipes.h"

#include "bake/music/SongReader.h"
#include "bake/sound/SoundJobs.h"
#include "bake/video/VideoReader.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace bake {

std::string ReadText(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> ListFiles(const Path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directories are listed in no fixed order; sorting keeps jobs, complaints and joined texts in
    // the same order in every run.
    std::ranges::sort(files);
    return files;
}

const Data& Recipes::Open(const std::string& file) {
    // A map does not move its elements, so references given out earlier stay valid as more files
    // are opened.
    return Documents.try_emplace(file, ReadText(Folder / file), (Folder / file).string()).first->second.Root();
}

std::vector<Job> Recipes::Read(const std::string& file) {
    // Two extensions come off in turn: "ui/Click.sound.json" gives "ui/Click.sound" and then
    // "ui/Click".
    const Path withKind = Path(file).replace_extension();
    const std::string resource = Path(withKind).replace_extension().generic_string();
    if (file.ends_with(".sound.json")) return ReadSoundJobs(resource, Open(file));
    if (file.ends_with(".sounds.json")) return ReadBankJobs(resource, Open(file));
    if (file.ends_with(".music.json")) return {ReadSongJob(resource, Open(file), *this)};
    if (file.ends_with(".video.json")) return {ReadVideoJob(resource, Open(file))};
    return {};
}

std::vector<Job> Recipes::ReadAll(std::vector<std::string>& complaints) {
    std::vector<Job> jobs;
    std::set<std::string> outputs;
    for (const std::string& file : ListFiles(Folder)) {
        try {
            for (Job& job : Read(file)) {
                if (job.Output.find("..") != job.Output.npos) Open(file).Fail("a name may not hold \"..\"");
                // Two jobs with one output would write the same partial file, perhaps from two
                // threads at once.
                if (!outputs.insert(job.Output).second) Open(file).Fail("another recipe gives " + job.Output);
                jobs.push_back(std::move(job));
            }
        } catch (const DataError& error) {
            // Jobs taken from this file before the failure stay in the list, and the remaining
            // files are still read.
            complaints.emplace_back(error.what());
        }
    }
    return jobs;
}

} // namespace bake
