// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the About window's picture: a light-blue sky with soft white clouds,
// 328 x 303 pixels, 24-bit. The same picture comes out on every run and every
// machine: the random numbers come from an mt19937 started from a fixed value
// and are turned into doubles by our own arithmetic, not by a library
// distribution.
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Width = 328;
constexpr int Height = 303;

// Value noise on a lattice, smoothed with a cubic fade; several octaves of it
// give the clouds their soft, lumpy edges.
class ValueNoise {
public:
    ValueNoise(std::mt19937 &random, int cells)
        : m_cells(cells)
        , m_values(std::size_t(cells) * cells)
    {
        for (double &v : m_values)
            v = double(random()) / 4294967296.0;
    }

    double at(double x, double y) const
    {
        const int x0 = int(std::floor(x));
        const int y0 = int(std::floor(y));
        const double fx = fade(x - x0);
        const double fy = fade(y - y0);
        const double a = lattice(x0, y0);
        const double b = lattice(x0 + 1, y0);
        const double c = lattice(x0, y0 + 1);
        const double d = lattice(x0 + 1, y0 + 1);
        const double top = a + (b - a) * fx;
        const double bottom = c + (d - c) * fx;
        return top + (bottom - top) * fy;
    }

private:
    static double fade(double t) { return t * t * (3.0 - 2.0 * t); }

    double lattice(int x, int y) const
    {
        const int cx = ((x % m_cells) + m_cells) % m_cells;
        const int cy = ((y % m_cells) + m_cells) % m_cells;
        return m_values[std::size_t(cy) * m_cells + cx];
    }

    int m_cells;
    std::vector<double> m_values;
};

QImage drawSky()
{
    std::mt19937 random(20161021u);
    const ValueNoise coarse(random, 8);
    const ValueNoise middle(random, 16);
    const ValueNoise fine(random, 32);

    QImage image(Width, Height, QImage::Format_RGB888);
    for (int y = 0; y < Height; ++y) {
        // Deeper blue at the top, paler towards the horizon.
        const double v = double(y) / (Height - 1);
        const double skyR = 96.0 + 70.0 * v;
        const double skyG = 160.0 + 50.0 * v;
        const double skyB = 232.0 + 18.0 * v;
        uchar *line = image.scanLine(y);
        for (int x = 0; x < Width; ++x) {
            const double u = double(x) / Width;
            const double n = 0.55 * coarse.at(u * 3.0, v * 4.0 + 0.5) + 0.30 * middle.at(u * 7.0, v * 9.0)
                + 0.15 * fine.at(u * 20.0, v * 16.0);
            // Only the upper part of the noise becomes cloud, with a soft rim.
            double cloud = std::clamp((n - 0.45) / 0.25, 0.0, 1.0);
            cloud = cloud * cloud * (3.0 - 2.0 * cloud);
            // A faint grey underside keeps the clouds from looking flat.
            const double shade = 255.0 - 22.0 * std::clamp((0.70 - n) / 0.22, 0.0, 1.0);
            const double r = skyR + (shade - skyR) * cloud;
            const double g = skyG + (shade - skyG) * cloud;
            const double b = skyB + (std::min(255.0, shade + 6.0) - skyB) * cloud;
            line[3 * x + 0] = uchar(std::lround(std::clamp(r, 0.0, 255.0)));
            line[3 * x + 1] = uchar(std::lround(std::clamp(g, 0.0, 255.0)));
            line[3 * x + 2] = uchar(std::lround(std::clamp(b, 0.0, 255.0)));
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    if (!drawSky().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
