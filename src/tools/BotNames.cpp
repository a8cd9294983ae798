/*
 * Builds the bot name table by crossing each country's given names with its family names or tags,
 * so a short list of parts yields 860 names. Arena and Endless each build their own copy on first
 * call and return that same vector afterwards, so references and positions into it stay valid. The
 * order of the runs and of the parts within them fixes each name's position. Four entries of the
 * Endless copy are changed by position, which ties that order to Build.
 */
#include "tools/BotNames.h"

#include <array>

namespace ravude::tools::BotNames {

namespace {

// One country's parts. A run yields first.size() times second.size() names: 16 given names and 10
// family names make the 160 of "us".
struct Run {
    const char* country;
    // The given names stand in first and the family names or tags in second, whatever order they
    // are written in; the two flags below decide that.
    std::vector<const char*> first, second;
    bool familyFirst = false;  // "Nguyễn Minh", "Nagy Bence"
    bool joined = false;       // no space: a given name and a tag
};

// Adding, removing or moving a part shifts every name after it, and with it the positions Build
// patches.
const std::vector<Run>& Runs() {
    static const std::vector<Run> runs = {
        {"us",
         {"Jake", "Emma", "Tyler", "Ashley", "Kevin", "Megan", "Brandon", "Chloe", "Ryan", "Hannah", "Dylan",
          "Lauren", "Austin", "Paige", "Cody", "Brooke"},
         {"Miller", "Carter", "Brooks", "Hayes", "Foster", "Reed", "Parker", "Bennett", "Coleman", "Hughes"}},
        {"vn",
         {"Minh", "Tuấn", "Hùng", "Lan", "Hương", "Dũng", "Thảo", "Khánh", "Phúc", "Trang", "Long", "Ngọc",
          "Quân", "Vy", "Bảo"},
         {"Nguyễn", "Trần", "Lê", "Phạm", "Hoàng", "Vũ", "Đặng", "Bùi", "Đỗ", "Hồ"},
         true},
        {"th",
         {"สมชาย", "สมศรี", "วิชัย", "มาลี", "อนันต์", "ปรีชา", "สุดา", "ธนา", "กมล", "นภา"},
         {"", "เทพ", "ซ่า", "จ๋า", "99", "_TH"},
         false,
         true},
        {"ru",
         {"Ivan", "Dmitry", "Sergey", "Olga", "Natasha", "Alexei", "Pavel", "Irina", "Yuri", "Svetlana"},
         {"Volkov", "Smirnov", "Kuznetsov", "Popov", "Sokolov", "Lebedev"}},
        {"jp",
         {"さくら", "ゆうき", "はると", "あおい", "りく", "ひな", "そうた", "美咲", "翔太", "健太"},
         {"", "丸", "ちゃん", "様", "01"},
         false,
         true},
        {"cn",
         {"Wei", "Jing", "Hao", "Lei", "Fang", "Yan", "Ming", "Xiu", "Jun", "Ling"},
         {"Zhang", "Wang", "Li", "Liu", "Chen"},
         true},
        {"it",
         {"Marco", "Giulia", "Luca", "Chiara", "Matteo", "Francesca", "Davide", "Sofia"},
         {"Rossi", "Bianchi", "Romano", "Colombo", "Ricci"}},
        {"sa",
         {"Ahmed", "Fahad", "Khalid", "Noura", "Omar", "Yousef"},
         {"Al-Harbi", "Al-Qahtani", "Al-Otaibi", "Al-Zahrani", "Al-Shehri"}},
        {"au",
         {"Liam", "Mia", "Jack", "Zoe", "Noah", "Isla"},
         {"Walsh", "Murphy", "Kelly", "Doyle", "Byrne"}},
        {"br",
         {"João", "Ana", "Pedro", "Larissa", "Gustavo", "Beatriz", "Rafael", "Camila", "Thiago", "Letícia"},
         {"Silva", "Santos", "Oliveira", "Souza", "Costa"}},
        {"nl",
         {"Daan", "Sanne", "Bram", "Lotte", "Thijs", "Femke"},
         {"de Vries", "Jansen", "Bakker", "Visser", "Smit"}},
        {"ph",
         {"Jomar", "Kristine", "Paolo", "Angelica", "Rodel", "Maricel", "Jayson", "Lovely"},
         {"Reyes", "Cruz", "Bautista", "Ocampo", "Garcia"}},
        {"fr",
         {"Théo", "Léa", "Hugo", "Manon", "Lucas", "Inès"},
         {"Martin", "Bernard", "Dubois", "Moreau", "Lefèvre"}},
        {"de",
         {"Jonas", "Lena", "Felix", "Jana", "Lukas", "Marie"},
         {"Müller", "Schmidt", "Schneider", "Fischer", "Weber"}},
        {"hu",
         {"Bence", "Réka", "Máté", "Eszter", "Levente", "Dóra"},
         {"Nagy", "Kovács", "Tóth", "Szabó", "Horváth"},
         true},
        {"pl",
         {"Kacper", "Zofia", "Jakub", "Wiktoria", "Szymon"},
         {"Nowak", "Kowalski", "Wiśniewski", "Zieliński"}},
    };
    return runs;
}

// Expands the runs in table order; apostrophes asks for the Endless spelling of four names.
std::vector<BotName> Build(bool apostrophes) {
    std::vector<BotName> names;
    for (const Run& run : Runs()) {
        // The second part is the outer loop, so names sharing a family name stand together: the
        // table starts "Jake Miller", "Emma Miller", and reaches "Jake Carter" at position 16.
        for (const char* second : run.second) {
            for (const char* first : run.first) {
                std::string name;
                // Joined is tested first, so it would win over familyFirst if a run set both.
                if (run.joined) {
                    name = std::string(first) + second;
                } else if (run.familyFirst) {
                    name = std::string(second) + " " + first;
                } else {
                    name = std::string(first) + " " + second;
                }
                names.push_back({name, run.country});
            }
        }
    }
    // The patch has to wait until all runs are expanded, since it finds its names by position in
    // the whole table.
    if (apostrophes) {
        // The endless seeder's copy writes these four Chinese names with an apostrophe.
        for (const std::size_t at : {486, 495, 508, 517}) {
            // The "cn" run starts at position 480, after 160 + 150 + 60 + 60 + 50 names. Position
            // 486 is thus its seventh name, "Zhang Ming", which becomes "Zhang'Ming"; the other
            // three are "Wang Yan", "Li Jun" and "Liu Xiu".
            std::string& name = names[at].name;
            // A name without a space is left as it is.
            if (const std::size_t space = name.find(' '); space != std::string::npos) name[space] = '\'';
        }
    }
    return names;
}

}  // namespace

const std::vector<BotName>& Arena() {
    static const std::vector<BotName> names = Build(false);
    return names;
}

const std::vector<BotName>& Endless() {
    static const std::vector<BotName> names = Build(true);
    return names;
}

}  // namespace ravude::tools::BotNames
