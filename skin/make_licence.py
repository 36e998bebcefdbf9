#!/usr/bin/env python3
"""Turn the UTF-8 licence source into the GBK file the wizard shows, and check it.

Usage: make_licence.py SOURCE.utf8.txt GBK_FROM_ICONV OUT.txt
       make_licence.py --check OUT.txt

The conversion itself is done by iconv (see make_skin.sh); this helper joins
the lines with CR LF, drops the final line break and checks the layout the
licence page relies on: 45 lines, blank lines only where the sections
separate, fixed headings at fixed lines, GBK round-trip, no NUL, no BOM.
"""
import sys

LINE_COUNT = 45
BLANK_LINES = {3, 5, 9, 13, 17, 20, 23, 26, 30, 33, 37, 40, 43}
FIXED = {
    1: "用户许可协议:",
    4: "本软件产品受著作权法及国际著作权条约和其它知识产权法及条约的保护. ",
    6: "1.许可证的授予. 本《协议》授予您下列权利",
    7: "安装和使用: ",
    10: "复制、分发和传播: ",
    14: "2.其它权利和限制说明",
    15: "禁止反向工程、反向编译和反向汇编: ",
    18: "组件的分隔: ",
    21: "终止: ",
    24: "商标: ",
    27: "免费使用: ",
    31: "个别授权: ",
    34: "3.版权",
    38: "4.有限保证",
    41: "对造成损失无责任.",
    45: "本协议的一切解释权与修改权归软件作者所有。",
}
# Words that must not appear: the text speaks only of the product and its
# rights holder, never of a named product, company or person.
FORBIDDEN = ["Varlo", "公司", "有限公司", "工作室"]


def fail(msg):
    sys.stderr.write("licence: %s\n" % msg)
    sys.exit(1)


def check(data):
    if not data:
        fail("empty file")
    if b"\x00" in data:
        fail("contains NUL")
    if data.startswith(b"\xef\xbb\xbf") or data.startswith(b"\xff\xfe") or data.startswith(b"\xfe\xff"):
        fail("starts with a byte order mark")
    if data.endswith(b"\r\n") or data.endswith(b"\n") or data.endswith(b"\r"):
        fail("ends with a line break")
    try:
        text = data.decode("gbk")
    except UnicodeDecodeError as e:
        fail("not valid GBK: %s" % e)
    if text.encode("gbk") != data:
        fail("GBK round-trip changes the bytes")
    if data.count(b"\n") != data.count(b"\r\n") or data.count(b"\r") != data.count(b"\r\n"):
        fail("line breaks are not all CR LF")
    lines = text.split("\r\n")
    if len(lines) != LINE_COUNT:
        fail("%d lines, expected %d" % (len(lines), LINE_COUNT))
    blanks = {i for i, line in enumerate(lines, 1) if line == ""}
    if blanks != BLANK_LINES:
        fail("blank lines %s, expected %s" % (sorted(blanks), sorted(BLANK_LINES)))
    for i, line in enumerate(lines, 1):
        if line and line.strip() == "":
            fail("line %d holds only spaces" % i)
    for n, want in FIXED.items():
        if lines[n - 1] != want:
            fail("line %d is %r, expected %r" % (n, lines[n - 1], want))
    # Topic headings of sections 1 and 2: end in colon + space, text follows.
    for n in (7, 10, 15, 18, 21, 24, 27, 31):
        if not lines[n].strip():
            fail("topic heading at line %d has no text under it" % n)
    for word in FORBIDDEN:
        if word in text:
            fail("names %r" % word)
    if "本软件产品" not in lines[1] or "版权人" not in lines[1]:
        fail("line 2 does not name the parties")
    return lines


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--check":
        with open(args[1], "rb") as f:
            data = f.read()
        check(data)
        print("licence: %s ok, %d bytes, line 2 %d bytes"
              % (args[1], len(data), len(data.split(b"\r\n")[1])))
        return
    if len(args) != 3:
        sys.exit(__doc__)
    src, gbk_in, out = args
    with open(gbk_in, "rb") as f:
        gbk = f.read()
    # Source lines are separated by LF; accept a CR LF source too.
    gbk = gbk.replace(b"\r\n", b"\n")
    while gbk.endswith(b"\n"):
        gbk = gbk[:-1]
    data = gbk.replace(b"\n", b"\r\n")
    # The GBK file must say exactly what the UTF-8 source says.
    with open(src, "rb") as f:
        want = f.read().decode("utf-8").replace("\r\n", "\n").rstrip("\n")
    if data.decode("gbk").replace("\r\n", "\n") != want:
        fail("GBK text differs from %s" % src)
    check(data)
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
