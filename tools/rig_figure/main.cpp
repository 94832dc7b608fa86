// A dancing figure made of cards, authored as code: seven bones (hips, spine,
// head, two arms, two legs), the cards each bone carries as model lines, and
// a looping two-second dance that waves the arms, swings the legs, turns the
// body and bobs the hips.
//
// Usage: rig-figure <output folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

// One card: its name ("7h"), its place in engine axes (y up, z away from the
// viewer), its turn about the vertical in degrees, and its size (a scale of
// 1 is a card one unit high). Written in the model-line axes (z up).
struct Card {
    std::string name;
    double x, y, z;
    double turnDegrees = 0;
    double width = 1, height = 1;
    double tiltDegrees = 0;  // about the viewer's axis
};

std::string ModelLines(const std::vector<Card>& cards) {
    std::ostringstream s;
    for (const Card& c : cards) {
        // The reader turns by -rz about up and -ry about the viewer's axis.
        s << c.name << ' ' << Number(c.x) << ' ' << Number(c.z) << ' ' << Number(c.y) << ' '
          << Number(0) << ' ' << Number(-c.tiltDegrees * kPi / 180) << ' '
          << Number(-c.turnDegrees * kPi / 180) << ' ' << Number(c.width) << " 1 "
          << Number(c.height) << '\n';
    }
    return s.str();
}

// Four cards around a box of that size, centred at (0, cy, 0): front, right,
// back, left.
std::vector<Card> Box(const char* front, const char* right, const char* back, const char* left,
                      double cy, double w, double h, double d) {
    const double cardW = 0.7;
    return {{front, 0, cy, -d / 2, 0, w / cardW, h},
            {right, w / 2, cy, 0, -90, d / cardW, h},
            {back, 0, cy, d / 2, 180, w / cardW, h},
            {left, -w / 2, cy, 0, 90, d / cardW, h}};
}

bool Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: rig-figure <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        std::cerr << folder.string() << ": " << folderError.message() << '\n';
        return 1;
    }

    const std::string rig =
        "# A dancing figure of cards: bones relative to their parents (y up).\n"
        "camera 0 1.1 -7 36 24 50\n"
        "bone Hips - 0 1.0 0 dancer_hips.model.txt\n"
        "bone Spine Hips 0 0.1 0 dancer_spine.model.txt\n"
        "bone Head Spine 0 1.0 0 dancer_head.model.txt\n"
        "bone ArmL Spine -0.42 0.9 0 dancer_arm_left.model.txt\n"
        "bone ArmR Spine 0.42 0.9 0 dancer_arm_right.model.txt\n"
        "bone LegL Hips -0.18 -0.05 0 dancer_leg_left.model.txt\n"
        "bone LegR Hips 0.18 -0.05 0 dancer_leg_right.model.txt\n";

    const std::vector<Card> hips = Box("1s", "2s", "3s", "4s", -0.05, 0.6, 0.2, 0.35);
    const std::vector<Card> spine = Box("1h", "13d", "1c", "13s", 0.45, 0.7, 0.9, 0.4);
    const std::vector<Card> head = Box("13h", "12d", "12c", "12s", 0.25, 0.4, 0.5, 0.4);
    // Arms and legs hang down from their joints: two crossed cards each.
    const auto limb = [](const char* a, const char* b, double length) {
        return std::vector<Card>{{a, 0, -length / 2, 0, 0, 0.18 / 0.7, length},
                                 {b, 0, -length / 2, 0, 90, 0.18 / 0.7, length}};
    };
    const std::string files[][2] = {
        {"dancer_hips.model.txt", ModelLines(hips)},
        {"dancer_spine.model.txt", ModelLines(spine)},
        {"dancer_head.model.txt", ModelLines(head)},
        {"dancer_arm_left.model.txt", ModelLines(limb("7h", "8h", 0.8))},
        {"dancer_arm_right.model.txt", ModelLines(limb("7d", "8d", 0.8))},
        {"dancer_leg_left.model.txt", ModelLines(limb("9c", "10c", 0.9))},
        {"dancer_leg_right.model.txt", ModelLines(limb("9s", "10s", 0.9))},
    };

    std::ostringstream clip;
    clip << "# Two seconds of dance, played in a loop.\nlength 2\nloop\n";
    for (int k = 0; k <= 8; ++k) {
        const double t = k * 0.25;
        const double phase = std::sin(k * kPi / 4);  // one swing a second, both ways
        const double bob = std::fabs(std::sin(k * kPi / 4));
        clip << "rotate Hips " << Number(t) << " 0 " << Number(20 * phase) << " 0\n";
        clip << "move Hips " << Number(t) << " 0 " << Number(1.0 + 0.12 * bob) << " 0\n";
        clip << "rotate Hips/Spine " << Number(t) << " 0 0 " << Number(8 * phase) << '\n';
        clip << "rotate Hips/Spine/ArmL " << Number(t) << " 0 0 " << Number(-70 - 60 * phase)
             << '\n';
        clip << "rotate Hips/Spine/ArmR " << Number(t) << " 0 0 " << Number(70 - 60 * phase)
             << '\n';
        clip << "rotate Hips/LegL " << Number(t) << ' ' << Number(25 * phase) << " 0 0\n";
        clip << "rotate Hips/LegR " << Number(t) << ' ' << Number(-25 * phase) << " 0 0\n";
    }

    bool ok = Write(folder / "dancer.rig.txt", rig) && Write(folder / "dance.clip.txt", clip.str());
    for (const auto& f : files) ok = ok && Write(folder / f[0], f[1]);
    if (!ok) {
        std::cerr << "rig-figure: cannot write into " << folder << '\n';
        return 1;
    }
    return 0;
}
