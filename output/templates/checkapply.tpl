# 验收申请书。每个 {书签} 是导出时填写的位置；[1..8] 表示该行按编号重复，# 代表编号。
@title Velmora市Sorvane计划项目验收申请书
= Velmora市Sorvane计划
= 项目验收申请书

[w=1:4] | 项目名称 | {finatitle} |
| 项目编号 | {finaunitID} |
| 承担单位 | {finaunit} |
[w=2:3:2:3] | 项目负责人 | {finaapplyer} | 联系电话 | {finatelephone} |
[w=1:4] | 合作单位 | {finacounit} |
| 验收形式 | {finacheckform} |
[w=2:3:2:3] | 起始日期 | {finabegindate} | 结束日期 | {finaenddate} |
[w=1:4] | 是否跨年度项目 | {finacrossproject} |
[w=2:3:2:3] | 第一学科 | {finasubject1} | 学科代码 | {finasubject1_code1} |
| 第二学科 | {finasubject2} | 学科代码 | {finasubject2_code2} |

== 一、项目完成情况
{finaProjectInfo}
== 二、提交验收的资料清单
| 序号 | 资料名称 | 页数 |
[1..8] | {ilsequencenumber#} | {informationname#} | {pagenumber#} |

> 申请日期：{finadate}
| 承担单位意见（盖章）： | 主管部门意见（盖章）： |
