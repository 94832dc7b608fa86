// The figures of the card winning animations, authored as code: SVG drawings
// whose card images are the places of the 52 cards (a heart, read by the
// current transform rules, and a diamond of matrix transforms, read by the
// legacy rules), an SVG path with one card image for the size (a figure
// eight), and model files of card places in 3D (a globe and a tower).
//
// Usage: winning-figures <output folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <system_error>

namespace {

constexpr double kPi = std::numbers::pi;

// "2x/l7h@" for the seven of hearts: the card image names the drawings use.
std::string CardImage(int index) {
    const int rank = index % 13 + 1;
    const char suit = "sdch"[index / 13];
    return "cards/2x/l" + std::to_string(rank) + suit + (rank < 10 ? "@" : "") + ".png";
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

const char* kHeader =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "viewBox=\"0 0 1000 1000\">\n";

// 52 cards around a heart, each turned along the outline.
std::string Heart() {
    std::ostringstream s;
    s << kHeader;
    for (int i = 0; i < 52; ++i) {
        const double t = 2.0 * kPi * i / 52.0;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y =
            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        const double dx = 48 * std::pow(std::sin(t), 2) * std::cos(t);
        const double dy =
            -13 * std::sin(t) + 10 * std::sin(2 * t) + 6 * std::sin(3 * t) + 4 * std::sin(4 * t);
        // Drawing coordinates: y grows downwards.
        const double cx = 500 + 24 * x, cy = 500 - 24 * y;
        const double angle = std::atan2(-dy, dx) * 180.0 / kPi;
        s << "  <image width=\"43\" height=\"64\" x=\"" << Number(cx - 21.5) << "\" y=\""
          << Number(cy - 32) << "\" transform=\"rotate(" << Number(angle) << " " << Number(cx)
          << " " << Number(cy) << ")\" xlink:href=\"" << CardImage(i) << "\"/>\n";
    }
    s << "</svg>\n";
    return s.str();
}

// 52 cards in a diamond of four rows of thirteen, sheared by matrix transforms.
std::string Diamond() {
    std::ostringstream s;
    s << kHeader;
    for (int i = 0; i < 52; ++i) {
        const int row = i / 13, col = i % 13;
        const double shear = (row % 2 == 0 ? 0.25 : -0.25);
        const double e = 60 + col * 60 + row * 30, f = 200 + row * 90;
        s << "  <image width=\"43\" height=\"64\" x=\"0\" y=\"0\" transform=\"matrix(1, 0, "
          << Number(shear) << ", 1, " << Number(e) << ", " << Number(f) << ")\" xlink:href=\""
          << CardImage(i) << "\"/>\n";
    }
    s << "</svg>\n";
    return s.str();
}

// A figure eight of four cubic curves, and one card image for the size.
std::string FigureEight() {
    std::ostringstream s;
    s << kHeader
      << "  <path d=\"M 500 500 C 650 300 900 300 900 500 C 900 700 650 700 500 500 "
         "C 350 300 100 300 100 500 C 100 700 350 700 500 500 Z\"/>\n"
      << "  <image width=\"43\" height=\"64\" x=\"0\" y=\"0\" xlink:href=\"" << CardImage(0)
      << "\"/>\n</svg>\n";
    return s.str();
}

// One model line: the card, its place (Blender axes, z up), its turn in
// radians and its scale for a card 64 units high.
std::string ModelLine(int index, double x, double y, double z, double rx, double ry, double rz) {
    const int rank = index % 13 + 1;
    return std::to_string(rank) + "sdch"[index / 13] + " " + Number(x) + " " + Number(y) + " " +
           Number(z) + " " + Number(rx) + " " + Number(ry) + " " + Number(rz) + " 1 1 1\n";
}

// Four rings of 13 cards on a globe, each card facing outwards.
std::string Globe() {
    std::string out;
    for (int i = 0; i < 52; ++i) {
        const int ring = i / 13, k = i % 13;
        const double lat = (-0.6 + 0.4 * ring) * kPi / 2;
        const double lon = 2 * kPi * k / 13.0 + ring * 0.2;
        const double r = 40;
        out += ModelLine(i, r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon),
                         r * std::sin(lat), kPi / 2 - lat, 0, lon + kPi / 2);
    }
    return out;
}

// A square tower of 13 floors, one card on each side of a floor.
std::string Tower() {
    std::string out;
    for (int i = 0; i < 52; ++i) {
        const int floor = i / 4, side = i % 4;
        const double a = side * kPi / 2;
        out += ModelLine(i, 22 * std::cos(a), 22 * std::sin(a), -60 + floor * 10, kPi / 2, 0,
                         a + kPi / 2);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: winning-figures <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        std::cerr << folder.string() << ": " << folderError.message() << '\n';
        return 1;
    }
    const std::pair<const char*, std::string> files[] = {{"heart.svg", Heart()},
                                                         {"diamond_legacy.svg", Diamond()},
                                                         {"figure_eight.svg", FigureEight()},
                                                         {"globe.model.txt", Globe()},
                                                         {"tower.model.txt", Tower()}};
    for (const auto& [name, text] : files) {
        std::ofstream out(folder / name, std::ios::binary);
        out << text;
        if (!out) {
            std::cerr << "cannot write " << (folder / name).string() << "\n";
            return 1;
        }
    }
    return 0;
}
