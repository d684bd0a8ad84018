// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sprites.h"

#include "ImageTable.h"

#include "SpritesRender.h"

#include <QTextStream>

#include <numbers>

using namespace sprites;

namespace {

constexpr double kPi = std::numbers::pi;
// Degrees to radians: Rad(90) is pi/2.
double Rad(double deg) { return deg * kPi / 180; }

// The runner, "Tuppo": a round golden puffball in a blue knit cap whose long tip flops back
// to a white pompom, a red scarf knotted at the back, orange feet, big glossy eyes.
namespace tuppo {

// Each group indexes Style::outlineColour and Render's 16-slot vote arrays, so GroupCount sizes
// the colour list and must stay under 16.
enum Group { Body, Cap, Brim, Pompom, Scarf, Tails, FootA, FootB, GroupCount };

const Vec3 kYellow = Hex(0xf7c442);
const Vec3 kOrange = Hex(0xef8228);
const Vec3 kBlue = Hex(0x3a68dc);
const Vec3 kCream = Hex(0xf3efe6);
const Vec3 kRed = Hex(0xe8464a);

constexpr double kA = 9.8;   // body half-width
constexpr double kB = 9.3;   // body half-height

// RunPose and StandPose fill a Pose, and Build turns it into blobs. Foot centres are in the model
// frame; the rest is placed about the leaning body.
struct Pose {
    double bob = 0;            // body lift
    double squash = 0;         // >0 wider and shorter
    double lean = 0;           // forward pitch
    Vec3 foot[2];              // centres, model frame
    double footPitch[2] = {0, 0};
    double footYaw[2] = {0, 0};
    Vec3 capTip{0, 0, 0};      // added to the cap's end point
    Vec3 tailDir{0, -1, -0.3}; // where the scarf tails stream (body frame)
    double tailLen = 7;
    double tailWave = 0;       // phase of the flutter
    double tailAmp = 0.4;
    bool detail = false;       // extra touches at large sizes
};

// Feet share the body's outline colour, the brim shares the cap's and the tails share the scarf's.
// Resizing first gives every group an entry, Pompom included.
Style MakeStyle()
{
    Style s;
    s.outlineColour.resize(GroupCount);
    for (int g : {Body, FootA, FootB})
        s.outlineColour[size_t(g)] = Hex(0x3b2212);
    for (int g : {Cap, Brim})
        s.outlineColour[size_t(g)] = Hex(0x141c3e);
    s.outlineColour[Pompom] = Hex(0x2e2a3a);
    for (int g : {Scarf, Tails})
        s.outlineColour[size_t(g)] = Hex(0x3e0e14);
    return s;
}

double Deg(double rad) { return rad * 180 / kPi; }

// Body paint, keyed on the hit's azimuth (degrees from front +z toward +x) and elevation. Eyes are
// 9 by 15 degree ellipses at azimuth +/-19, elevation -1, each with a highlight; both are unlit so
// shading never greys them.
Surface Face(Vec3 u)
{
    const double az = Deg(std::atan2(u.x, u.z));
    const double el = Deg(std::asin(std::clamp(u.y, -1.0, 1.0)));
    for (double side : {-1.0, 1.0}) {
        const double ex = (az - side * 19) / 9, ey = (el + 1) / 15;
        if (ex * ex + ey * ey < 1) {
            // The highlight has radii 4 by 5 and is centred at elevation 5, 3 degrees toward
            // negative azimuth on both eyes.
            const double gx = (az - side * 19 + 3) / 4, gy = (el + 1 - 6) / 5;
            if (gx * gx + gy * gy < 1)
                return {Hex(0xffffff), 0, 30, true};
            return {Hex(0x1c1216), 0, 30, true};
        }
        const double cx = (az - side * 38) / 8, cy = (el + 12) / 6;
        if (cx * cx + cy * cy < 1)
            return {Mix(kYellow, Hex(0xf0707a), 0.75)};
    }
    if (std::abs(az) < 7.5) {
        // Mouth: a 2-degree band round el = -15 + 0.07 az^2, rising from -15 at the centre to
        // about -11.1 at az = +/-7.5.
        const double target = -15 + 0.07 * az * az;
        if (std::abs(el - target) < 2.0)
            return {Hex(0x6a2a1e), 0, 30, true};
    }
    return {kYellow, 0.12, 12};
}

// onBody carries body-frame points through the lean onto the body centre. The cap, pompom, scarf
// and tails therefore tip with the body, while the feet stay where the pose put them.
std::vector<Blob> Build(const Pose &p)
{
    std::vector<Blob> out;
    // With bob 0 the centre is at 3.2 + 9.3 - 1.4 = 11.1, which leaves the unleaned body's bottom
    // 1.8 above the ground.
    const Vec3 centre{0, 3.2 + kB - 1.4 + p.bob, 0};
    const Mat3 lean = Mat3::RotX(p.lean);
    auto onBody = [&](Vec3 local) { return centre + lean * local; };
    auto solid = [](Vec3 c, double gloss = 0.1) {
        return [c, gloss](Vec3) { return Surface{c, gloss, 14}; };
    };
    // squash 0.03 gives ax about 10.09 and by about 9.02; negative squash makes the body narrower
    // and taller.
    const double ax = kA * (1 + p.squash), by = kB * (1 - p.squash);

    // Feet, in the model frame so the planted one stays on the ground.
    for (int i = 0; i < 2; ++i) {
        Blob f;
        f.centre = p.foot[i];
        f.axes = Mat3::RotY(p.footYaw[i]) * Mat3::RotX(p.footPitch[i]);
        // A y radius of 1.75 matches the height both poses give a planted foot, so an unpitched
        // foot at that height rests on y = 0.
        f.radii = {2.6, 1.75, 3.4};
        f.group = i == 0 ? FootA : FootB;
        f.paint = solid(kOrange, 0.15);
        out.push_back(f);
    }

    Blob body;
    body.centre = centre;
    body.axes = lean;
    body.radii = {ax, by, ax};
    body.group = Body;
    body.paint = Face;
    out.push_back(body);

    // Cap: a dome over the crown, a folded brim, and a soft cone flopping back.
    Blob dome = body;
    dome.radii = {ax + 0.7, by + 0.7, ax + 0.7};
    dome.cutLow = 0.5;
    dome.group = Cap;
    const bool detail = p.detail;
    dome.paint = [detail](Vec3 u) {
        Vec3 c = kBlue;
        // Knit ribs read as rotation while turning.
        if (detail && std::cos(std::atan2(u.x, u.z) * 14) > 0.55)
            c = c * 0.9;
        return Surface{c, 0.08, 10};
    };
    out.push_back(dome);

    Blob brim = body;
    // The brim is larger again and cut to unit.y 0.4-0.6, so it bands the dome's lower edge.
    // bounds false leaves it out of ground placement.
    brim.radii = {ax + 1.2, by + 1.0, ax + 1.2};
    brim.cutLow = 0.4;
    brim.cutHigh = 0.6;
    brim.group = Brim;
    brim.paint = [detail](Vec3 u) {
        Vec3 c = kCream;
        if (detail && std::cos(std::atan2(u.x, u.z) * 18) > 0.4)
            c = c * 0.92;
        return Surface{c, 0.05, 10};
    };
    brim.bounds = false;
    out.push_back(brim);

    // The cone is a quadratic Bezier from c0 to c2 through control c1, drawn as 17 spheres
    // shrinking from radius 6.6 to 1.2. At t = 0.5 the point is 0.25 c0 + 0.5 c1 + 0.25 c2 and the
    // radius is 3.9.
    const Vec3 c0{0, 0.55 * by, 0}, c1{0, by + 5.0, 0.3}, c2 = Vec3{0, by + 3.8, -6.6} + p.capTip;
    constexpr int kCone = 16;
    for (int i = 0; i <= kCone; ++i) {
        const double t = double(i) / kCone;
        const Vec3 pt = c0 * ((1 - t) * (1 - t)) + c1 * (2 * t * (1 - t)) + c2 * (t * t);
        Blob s;
        s.centre = onBody(pt);
        s.axes = lean;
        const double r = 6.6 * (1 - t) + 1.2 * t;
        s.radii = {r, r, r};
        s.group = Cap;
        s.paint = [detail, t](Vec3) {
            Vec3 c = kBlue;
            if (detail && std::fmod(t * 5, 1.0) < 0.5)
                c = c * 0.93;
            return Surface{c, 0.08, 10};
        };
        out.push_back(s);
    }
    Blob pom;
    pom.centre = onBody(c2 + Vec3{0, -0.6, -1.2});
    pom.radii = {2.3, 2.3, 2.3};
    pom.group = Pompom;
    pom.paint = [detail](Vec3 u) {
        Vec3 c = kCream;
        // Fluffy speckle, from the position only so every run is identical.
        if (detail && std::sin(u.x * 23 + u.y * 17) * std::sin(u.z * 19 - u.y * 13) > 0.35)
            c = c * 0.9;
        return Surface{c, 0.05, 10};
    };
    out.push_back(pom);

    // Scarf round the lower body, knotted at the back.
    Blob band = body;
    band.radii = {ax + 1.0, by + 1.0, ax + 1.0};
    band.cutLow = -0.68;
    band.cutHigh = -0.4;
    band.group = Scarf;
    band.bounds = false;
    band.paint = [detail](Vec3 u) {
        Vec3 c = kRed;
        if (detail && std::abs(u.y + 0.54) < 0.04)
            c = Hex(0xf6e6d8);
        return Surface{c, 0.12, 12};
    };
    out.push_back(band);

    // The knot sits at azimuth 195 (behind, slightly to -x) and elevation -33. Its sine, about
    // -0.54, puts it on the band's midline.
    const double knotAz = Rad(195), knotEl = Rad(-33);
    const Vec3 knot{(ax + 1.6) * std::sin(knotAz) * std::cos(knotEl), (by + 1.0) * std::sin(knotEl),
                    (ax + 1.6) * std::cos(knotAz) * std::cos(knotEl)};
    Blob k;
    k.centre = onBody(knot);
    k.axes = lean;
    k.radii = {2.2, 2.0, 1.8};
    k.group = Scarf;
    k.paint = solid(kRed, 0.12);
    out.push_back(k);

    const Vec3 dir = Norm(p.tailDir);
    // flat is the horizontal perpendicular to dir. For a vertical dir it vanishes, and side falls
    // back to +x.
    const Vec3 flat{dir.z, 0, -dir.x};
    const Vec3 side = Len(flat) < 1e-6 ? Vec3{1, 0, 0} : Norm(flat);
    for (int tail = 0; tail < 2; ++tail) {
        const double len = p.tailLen * (tail == 0 ? 1.0 : 0.78);
        const Vec3 start = knot + Vec3{tail == 0 ? -0.6 : 0.6, -0.6, -0.4};
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            const double s = double(i) / kSteps;
            // Flutter grows toward the free end. RunPose's tailWave moves the phase a quarter
            // cycle per frame, and the second tail lags 1.3 rad so the two don't flap in step.
            const double wave = p.tailAmp * s * std::sin(2 * kPi * (s * 0.9 - p.tailWave) + tail * 1.3);
            Vec3 pt = start + dir * (len * s) + Vec3{0, wave, 0};
            // A nearly vertical tail waves sideways instead. StandPose's dir has y about -0.94;
            // RunPose's has y about 0.29.
            if (std::abs(dir.y) > 0.8)
                pt = start + dir * (len * s) + side * wave;
            // By the end the first tail has risen 0.4 and shifted -0.5 along side, and the second
            // has dropped 1.6 and shifted +0.5.
            pt = pt + Vec3{0, tail == 0 ? 0.4 * s : -1.6 * s, 0} + side * (tail == 0 ? -0.5 * s : 0.5 * s);
            Blob b;
            b.centre = onBody(pt);
            b.axes = lean;
            const double r = 1.3 - 0.3 * s;
            b.radii = {r, r, r};
            b.group = Tails;
            b.bounds = false;
            b.paint = [detail, s](Vec3) {
                Vec3 c = kRed;
                if (detail && s > 0.86)
                    c = Hex(0xf6e6d8);
                return Surface{c, 0.12, 12};
            };
            out.push_back(b);
        }
    }

    return out;
}

// One of four run frames, seen from the side; feet follow a loop, one always planted.
Pose RunPose(int frame, bool detail)
{
    Pose p;
    p.detail = detail;
    // ph is 45, 135, 225 and 315 degrees for frames 0-3. The feet are half a cycle apart and lift
    // only while sin(a) < 0, so each frame has one foot planted. In frame 0, foot 0 (a = 45) is
    // down at z about 4.28, and foot 1 (a = 225) is up at y about 2.96, z about -3.08.
    const double ph = Rad(45 + 90 * frame);
    const double stride = 5.2, lift = 1.3;
    for (int i = 0; i < 2; ++i) {
        const double a = ph + i * kPi;
        // Higher just after push-off, behind the body, where the lifted foot stays in view.
        const double up = std::max(0.0, -std::sin(a)) * (1 - 0.45 * std::cos(a));
        // Near foot is on the viewer's side (-x when facing right).
        p.foot[i] = {i == 0 ? -2.6 : 2.6, 1.75 + lift * up, stride * std::cos(a) + 0.6};
        p.footPitch[i] = 0.3 * up - 0.15 * std::cos(a);
    }
    // bob alternates 2.0 and 1.0, and squash alternates -0.03 and +0.03, so the high frames are
    // narrower and taller. The cap tip drops 1 in high frames and rises 1 in low ones.
    p.bob = 1.5 + 0.5 * std::sin(2 * ph);
    p.squash = -0.03 * std::sin(2 * ph);
    p.lean = 0.12;
    p.capTip = {0, -1.0 * std::sin(2 * ph), 0};
    p.tailDir = {0, 0.3, -1};
    p.tailLen = 4.4;
    p.tailWave = frame / 4.0;
    p.tailAmp = 1.1;
    return p;
}

Pose StandPose(bool detail)
{
    Pose p;
    p.detail = detail;
    for (int i = 0; i < 2; ++i) {
        const double s = i == 0 ? -1 : 1;
        // Feet splay to x = +/-4.2 and yaw 0.3 rad outward.
        p.foot[i] = {s * 4.2, 1.75, 1.0};
        p.footYaw[i] = s * 0.3;
    }
    p.tailDir = {0, -1, -0.35};
    p.tailLen = 6.0;
    p.tailAmp = 0.3;
    return p;
}

} // namespace tuppo

// The destination: an upright glossy chili, stalk on top, the tip curling round near the ground.
namespace chili {

enum Group { Pod, Calyx, Stem, GroupCount };

Style MakeStyle()
{
    Style s;
    // The order follows Group; Calyx and Stem share a colour.
    s.outlineColour = {Hex(0x3c0a0c), Hex(0x12300e), Hex(0x12300e)};
    return s;
}

std::vector<Blob> Build()
{
    std::vector<Blob> out;
    constexpr int kSteps = 56;
    const double top = 30.2, bottom = 1.0;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        // Full shoulders, then a long taper to a point that curls to one side.
        const double shoulder = std::sqrt(std::sin(std::min(1.0, t / 0.14 + 0.35) * kPi / 2));
        const double taper = std::pow(1 - t, 0.85);
        const double r = 0.7 + 6.0 * shoulder * taper;
        // x is -0.55 at t = 0.5; after that, 5.2 t^3 swings the tip out to x = 5.2.
        const Vec3 c{-1.2 * std::sin(kPi * t) + 5.2 * std::pow(t, 3), top - (top - bottom) * t, 0};
        Blob b;
        b.centre = c;
        b.radii = {r * 1.1, r, r * 0.88};
        b.group = Pod;
        b.paint = [t](Vec3 u) {
            // Shallow lobes run down the pod; they sweep across as it spins.
            const double lobe = 0.5 + 0.5 * std::cos(3 * std::atan2(u.x, u.z));
            Vec3 c = Mix(Hex(0xe42a22), Hex(0xb8141a), t * 0.6);
            c = c * (1 - 0.12 * lobe);
            return Surface{c, 0.9, 28};
        };
        out.push_back(b);
    }

    Blob cap;
    // The calyx cap is centred 3.6 above the top sphere, whose y radius is about 5.04, so it sinks
    // into the pod's shoulder. The five lobes sit at 72 degree steps; each is pitched 0.6 rad,
    // turned to its azimuth, and reuses the cap's paint.
    cap.centre = {0, top + 3.6, 0};
    cap.radii = {5.2, 1.9, 4.7};
    cap.group = Calyx;
    cap.paint = [](Vec3) { return Surface{Hex(0x3f9a2f), 0.2, 14}; };
    out.push_back(cap);
    for (int k = 0; k < 5; ++k) {
        const double a = Rad(72 * k + 20);
        Blob lobe;
        lobe.centre = {4.4 * std::sin(a), top + 2.3, 4.0 * std::cos(a)};
        lobe.axes = Mat3::RotY(a) * Mat3::RotX(0.6);
        lobe.radii = {1.9, 0.9, 2.6};
        lobe.group = Calyx;
        lobe.paint = cap.paint;
        out.push_back(lobe);
    }

    // Stalk: up, then a hook to one side.
    constexpr int kStem = 18;
    for (int i = 0; i <= kStem; ++i) {
        const double t = double(i) / kStem;
        // The stalk bends through 1.9 rad: x = 3(1 - cos a), and y rises 4.6 until a passes pi/2,
        // then sinks 1 per radian. It ends near x 3.97, y top + 8.67.
        const double a = t * 1.9;
        const Vec3 c{3.0 * (1 - std::cos(a)) , top + 4.4 + 4.6 * std::sin(std::min(a, kPi / 2)) -
                                                 (a > kPi / 2 ? 1.0 * (a - kPi / 2) : 0), 0};
        Blob s;
        s.centre = c;
        const double r = 1.35 - 0.35 * t;
        s.radii = {r, r, r};
        s.group = Stem;
        s.paint = [t](Vec3) { return Surface{Mix(Hex(0x4e9a2c), Hex(0x7cae3a), t), 0.25, 16}; };
        out.push_back(s);
    }
    return out;
}

} // namespace chili

bool Save(const QImage &img, const QString &path)
{
    // DrawSprites ignores the false return, so later frames are still written after a failure.
    if (img.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
}

QString FramePath(const QString &dir, const StripImages &images, int frame)
{
    // Frames are numbered from 1: frame 0 gives <dir>/<stem>1.png.
    return QString("%1/%2%3.png").arg(dir, QString::fromLatin1(images.stem)).arg(frame + 1);
}

} // namespace

void DrawSprites(const QString &dir)
{
    const Style tuppoStyle = tuppo::MakeStyle();

    for (int f = 0; f < RunnerImages.frames; ++f) {
        View small;
        small.width = RunnerImages.width;
        small.height = RunnerImages.height;
        small.turn = Rad(62);
        small.tilt = 0.14;
        small.originX = 17;
        Save(Render(tuppo::Build(tuppo::RunPose(f, false)), small, tuppoStyle),
             FramePath(dir, RunnerImages, f));

        // Copying the small view keeps turn, tilt and originX (in units) identical. The large view
        // has 8/3 pixels per unit, thicker lines, detailed paint and 4 samples per axis instead of
        // 6.
        View large = small;
        large.width = AboutRunnerImages.width;
        large.height = AboutRunnerImages.height;
        large.pixelsPerUnit = 8.0 / 3.0;
        large.outline = 2;
        large.innerOutline = 1.5;
        large.samples = 4;
        Save(Render(tuppo::Build(tuppo::RunPose(f, true)), large, tuppoStyle),
             FramePath(dir, AboutRunnerImages, f));
    }

    for (int f = 0; f < RunnerSpinImages.frames; ++f) {
        View v;
        v.width = RunnerSpinImages.width;
        v.height = RunnerSpinImages.height;
        v.turn = Rad(360.0 * f / RunnerSpinImages.frames);
        v.tilt = 0.2;
        Save(Render(tuppo::Build(tuppo::StandPose(false)), v, tuppoStyle),
             FramePath(dir, RunnerSpinImages, f));
    }

    const Style chiliStyle = chili::MakeStyle();
    // The pepper never changes, so it is built once and only the view turns.
    const std::vector<Blob> pepper = chili::Build();
    for (int f = 0; f < GoalImages.frames; ++f) {
        View v;
        v.width = GoalImages.width;
        v.height = GoalImages.height;
        v.turn = 2 * kPi * f / GoalImages.frames;
        v.tilt = 0.12;
        // The tip is only a pixel wide; let it bite into the bottom row.
        v.sink = 0.45;
        Save(Render(pepper, v, chiliStyle),
             FramePath(dir, GoalImages, f));
    }
}
