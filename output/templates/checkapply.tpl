# 项目验收申请书。每个 {书签} 是导出时填写的位置；[1..9] 表示该行按编号重复，# 代表编号。
@title Velmora市Sorvane计划项目验收申请书
[pt=12] > 项目编号：{finaunitID}
[pt=18] = Velmora市Sorvane计划
[pt=26] = 项目验收申请书

[w=7:10:5:6 h=400] | 项目名称 | {finatitle} | 验收形式 | {finacheckform} |
[w=7:21] | 承担单位 | {finaunit} |
| 协作单位 | {finacounit} |
[w=7:10:5:6] | 项目负责人 | {finaapplyer} | 联系电话 | {finatelephone} |
| 起止时间 | {finabegindate} 至 {finaenddate} | 申请验收日期 | {finadate} |
| 所属学科 | {finasubject1} | 学科代码 | {finasubject1_code1} |
| 相关学科 | {finasubject2} | 学科代码 | {finasubject2_code2} |
[w=7:21] | 是否交叉学科项目 | {finacrossproject} |
# 简况的框占满页宽、高为页面的三分之一；简况无论怎样分行都印在框里（字多时小一些），下面的保证和签字总在第一页上。
[w=1 pt=10] | < **项目完成简况（限800字）** |
[w=1 h=4600 exact pt=10] | < {finaProjectInfo} |
[w=1 h=0 pt=10.5] | < 本人保证以上所填内容及所附资料真实、准确，特申请对本项目进行验收。\n> 项目负责人（签字）：　　　　　　　　　　\n> 年　　月　　日 |
== 一、提交验收的资料目录
[head w=1:8:2] | 序号 | 资料名称 | 页数 |
[1..9 h=440] | {ilsequencenumber#} | {informationname#} | > {pagenumber#} |

== 二、审核意见
[h=2650] | < **承担单位意见**\n< （对项目完成情况、经费使用情况和所附资料的真实性签署意见） |
[join h=0] | > 单位负责人（签字）：　　　　　　　　（公章）\n> 年　　月　　日 |
[h=2350] | < **主管部门意见** |
[join h=0] | > 负责人（签字）：　　　　　　　　（公章）\n> 年　　月　　日 |
[h=2350] | < **Velmora市科学技术委员会意见** |
[join h=0] | > 负责人（签字）：　　　　　　　　（公章）\n> 年　　月　　日 |
