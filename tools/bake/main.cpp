/*
 * Bakes one folder of recipes into another from the command line. The exit status is 0 for
 * success, 2 for wrong arguments, bad recipes or failed jobs, and 1 for any other exception.
 */
#include "bake/Oven.h"
#include "bake/Recipes.h"

#include <iostream>

namespace {

using namespace bake;

constexpr int BadArgumentsOrData = 2;

std::string ReadAllText(const Path& folder) {
    std::string text;
    for (const std::string& file : ListFiles(folder)) text += ReadText(folder / file);
    return text;
}

int BakeFolder(const Path& recipes, const Path& baked, std::string_view bakerCode) {
    std::vector<std::string> complaints;
    const std::vector<Job> jobs = Recipes(recipes).ReadAll(complaints);
    Oven oven(baked, bakerCode);
    // A recipe that cannot be read gives no jobs, so its earlier files would look unwanted. With
    // any complaint, nothing is removed, though the good jobs are still baked.
    if (complaints.empty()) oven.RemoveAllBut(jobs);
    if (const int count = oven.Bake(jobs, complaints))
        std::cout << "Baked " << count << " of " << jobs.size() << " files\n";
    for (const std::string& complaint : complaints) std::cerr << "error: " << complaint << '\n';
    return complaints.empty() ? 0 : BadArgumentsOrData;
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3 && count != 4) {
        std::cerr << "usage: varko_bake RECIPE_FOLDER BAKED_FOLDER [BAKER_SOURCE_FOLDER]\n";
        return BadArgumentsOrData;
    }
    try {
        return BakeFolder(arguments[1], arguments[2], count == 4 ? ReadAllText(arguments[3]) : "");
    } catch (const std::exception& failure) {
        std::cerr << "error: " << failure.what() << '\n';
        return 1;
    }
}
