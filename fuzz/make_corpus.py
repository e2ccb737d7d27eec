#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into corpus/<target>/ from the project's own
test fixtures, code lists and template sources, plus a few hand-made cases. Run it again only
when the seeds should change; its output is kept in the repository."""
import pathlib
import struct
import xml.etree.ElementTree as ET
import zlib

root = pathlib.Path(__file__).resolve().parent.parent
corpus = root / "fuzz" / "corpus"
DECLARATION = '<?xml version="1.0" encoding="GB2312"?>\r\n'


def put(target, name, data):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))


def zip_bytes(entries):
    """A zip of (raw name bytes, data, deflate, utf-8 flag) entries, with fixed dates."""
    out, central = b"", b""
    for name, data, deflate, utf8 in entries:
        if deflate:
            packer = zlib.compressobj(9, zlib.DEFLATED, -15)
            body = packer.compress(data) + packer.flush()
        else:
            body = data
        flag = (1 << 11) if utf8 else 0
        method = 8 if deflate else 0
        crc = zlib.crc32(data)
        fields = struct.pack("<HHHHHIIIHH", 20, flag, method, 0, 0x21, crc, len(body), len(data), len(name), 0)
        central += b"PK\x01\x02" + struct.pack("<H", 20) + fields + struct.pack("<HHHII", 0, 0, 0, 0, len(out)) + name
        out += b"PK\x03\x04" + fields + name + body
    count = len(entries)
    return out + central + b"PK\x05\x06" + struct.pack("<HHHHIIH", 0, 0, count, count, len(central), len(out), 0)


def gbk_lines(path, count):
    return "".join(path.read_text("utf-8").splitlines(keepends=True)[:count]).encode("gbk")


# A real application cut down to its first elements, GBK as the program writes it.
golden_text = (root / "tests/pages/data/apply_golden.xml").read_bytes().decode("gbk")
golden = ET.fromstring(golden_text[golden_text.index("?>") + 2:])
for child in list(golden)[14:]:
    golden.remove(child)
application = (DECLARATION + ET.tostring(golden, encoding="unicode")).encode("gbk")

put("fuzz_xml_load", "application.xml", application)
put("fuzz_xml_load", "utf8-no-declaration.xml",
    '<r a="1" b=\'&lt;&amp;\'><!-- 注释 --><?pi x?><t>文本 &#x20000; &#1;</t><![CDATA[<x>]]><e/>\n  <t> </t></r>')
put("fuzz_xml_load", "utf16.xml", "\ufeff<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><t>中文</t></r>".encode("utf-16-le"))
put("fuzz_xml_load", "latin1.xml", '<?xml version="1.0" encoding="ISO-8859-1"?><r>caf\xe9</r>'.encode("latin-1"))
put("fuzz_xml_load", "doctype.xml", '<?xml version="1.0"?><!DOCTYPE r [<!ENTITY e "x">]><r>&e;&amp;</r>')

put("fuzz_zip", "document.zip", zip_bytes([
    ("申请书-李明.xml".encode("gbk"), application, True, False),
    ("城市水系统-2D1A.docx".encode("gbk"), b"PK word", False, False)]))
put("fuzz_zip", "folders-utf8.zip", zip_bytes([
    ("目录/".encode("utf-8"), b"", False, True),
    ("目录/文件.txt".encode("utf-8"), b"text " * 20, True, True)]))
put("fuzz_zip", "hostile-name.zip", zip_bytes([(b"good.xml", b"<r/>", False, False), (b"a/../../evil", b"x", False, False)]))
put("fuzz_zip", "companion.docx", (root / "tests/output/data/companion-rich.docx").read_bytes())

put("fuzz_template_source", "apply-head.tpl",
    "".join((root / "output/templates/apply.tpl").read_text("utf-8").splitlines(keepends=True)[:24]))
put("fuzz_template_source", "syntax.tpl",
    "@title 标题\n== 一、基本情况\n=== 小节\n^ 居中 **粗体** \\{转义\\}\n> 右\n---\n+++\n"
    "[1..3 h=400 w=1:2 head] | 序号# | {name#} |\n| 多段\\n^ 居中 | < 左 |\n\n"
    "[lines pt=10.5 join] | a | b |\n[sp=600] 段落 {mark}\n")

put("fuzz_code_files", "guidecode.ini", gbk_lines(root / "pages/listfiles/guidecode.ini", 12))
put("fuzz_code_files", "unitbankid.ini", gbk_lines(root / "pages/listfiles/unitbankid.ini", 4))
put("fuzz_code_files", "settings.ini", "# 注释\r\n[Section]\r\n  Key = 值 \r\nkey=second\r\n[ 其他 ]\n\tA=1\n".encode("gbk"))
