# 项目任务合同书。每个 {书签} 是导出时填写的位置；[1..15] 表示该行按编号重复，# 代表编号。
@title Velmora市Sorvane计划项目任务合同书
[pt=12] > 版本号：{Version}
[pt=12] > 合同编号：{acceptID}
[sp=1500 pt=22] = Velmora市Sorvane计划
[pt=36] = 项目任务合同书
[pt=16] ^ （青年项目）

[lines pt=14 h=520] | 项目名称 | {title1} |
| 承担单位（盖章） | {unit} |
| 通讯地址 | {address1} |
| 主管部门（盖章） | {chargedept} |
| 主管部门地址 | {chargeaddress} |

@foot [pt=16] ^ Velmora市科学技术委员会 制
@foot [pt=14] ^ 二〇一四年印制
---
= 合同书说明
甲方（资助方）：Velmora市科学技术委员会
乙方（承担方）：项目承担单位
丙方（监督方）：项目承担单位的主管部门
[sp=240] 为保证Velmora市Sorvane计划项目“{title3}”的顺利实施，明确各方的权利和义务，经甲、乙、丙三方协商一致，签订本合同书，共同遵守。
1．本合同书由乙方根据批准立项的申请书，用本计划的数据填报程序填写，打印后经三方签字、盖章生效。
2．合同书所列研究内容、考核指标和经费预算是项目验收的依据；执行中确需调整的，由乙方提出书面申请，经丙方审核后报甲方批准。
3．甲方按合同约定和项目进度拨付资助经费；乙方应专款专用，接受甲方和丙方的监督检查。
4．乙方应按要求报送年度执行情况报告，项目完成后及时提出验收申请。
5．本合同书一式三份，甲、乙、丙三方各执一份；未尽事宜在第五项“其他条款”中约定。
+++
== 一、基本信息
=== （一）研究项目
| 项目名称 | {title2} |
| 项目类别 | {kind} | 现处阶段 | {phase} |
| 起止年月 | {beginandenddate} | 项目主要优势 | {advantage} |
| 技术领域 | {techniquefield} | 应用产业领域 | {domain} |
| 技术来源 | {technicorigin} | 国际港澳台合作 | {corperate} |
| 前期资助情况 | {prophaseimburse} | 产品或技术出口 | {export} |

=== （二）项目负责人
| 姓名 | {applyer} | 身份证号 | {IDcard} |
| 学位 | {degree} | 职称 | {ards} |
| 毕业院校 | {degreecollege} | 研究领域 | {majorfield} |
| 其他人才情况 | {otheritem} | 留学国别 | {abroadcountry} |
| 出国日期 | {godate} | 回国日期 | {backdate} |
| 单位电话 | {unitphone} | 手机 | {mobile} |
| 电子信箱 | {email} | 邮政编码 | {postcode} |
| 通讯地址 | {address2} |

=== （三）项目承担单位
| 法定代表人 | {faren} | 单位性质 | {unitproperty} |
| 上级单位 | {chargeunit} | 所属系统 | {system} |
| 企业类型 | {corporationtypes} | 独立研发机构 | {institution} |
| 开户银行 | {bank} | 银行账号 | {bankID} |

=== （四）其他承担单位
[w=2:3] | 合作单位名称 | 主要承担开发（研究）任务 |
| {secondunit} | {secondwork} |
| {thirdunit} | {thirdwork} |

=== （五）项目概要
[w=26:74] | 立项目的和意义 | {declare} |
| 主要研究内容 | {content} |
| 预期成果及考核指标 | {studyAim} |
| 考核指标汇总 | 申请专利共{number1}项，其中：国内专利{number3}项、国外专利{number4}项；发表论文共{number6}篇，其中：国内刊物{number8}篇、国外刊物{number7}篇；版权著作权{number5}项；实现销售收入{number9}万元、利税合计{number10}万元、出口创汇{number11}万美元。 |
| 研究工作的进度安排\n（半年为一阶段） | {plan} |
| 预期经济和社会效益 | {benefit} |
== 二、项目组主要成员（不包括项目负责人）
# 学位和职称同在一格（上下两行），工作单位才有一行写得下的宽度。
[head w=560:1100:600:600:2100:1300:3000 pt=9] | 序号 | 姓名 | 性别 | 年龄 | 身份证号 | 学位、职称 | 工作单位 |
[1..15] | # | {tname#} | {tsex#} | {told#} | {tidcard#} | {tdegree#}\n{tards#} | {tunit#} |
[sample] | 15 | 欧阳晓明 | 男 | 32 | 31010419820303202X | 博士学位\n助理研究员 | |

[w=3:2:3:2] | 总人数（含负责人） | > {totalnum} | 其中留学回国人数 | > {abroadnum} |
| 按职称：正高级 | > {fullhigh} | 副高级 | > {halfhigh} |
| 中级 | > {mid} | 初级 | > {low} |
| 其他 | > {other} | | |
| 按学位：博士学位 | > {doctor} | 硕士学位 | > {master} |
| 在读博士生 | > {ondoctor} | 在读硕士生 | > {onmaster} |
== 三、项目预算表
> 单位：万元
[head] | 经费来源 | 预算金额 | {aunit}年 | {bunit}年 | {cunit}年 | {dunit}年 |
| 来源合计 | > {budgetsum1} | > {aunit1} | > {bunit1} | > {cunit1} | > {dunit1} |
| 国家部委拨款 | > {budgetsum2} | > {aunit2} | > {bunit2} | > {cunit2} | > {dunit2} |
| 市财政拨款 | > {budgetsum3} | > {aunit3} | > {bunit3} | > {cunit3} | > {dunit3} |
| 区县财政配套 | > {budgetsum4} | > {aunit4} | > {bunit4} | > {cunit4} | > {dunit4} |
| 主管部门配套 | > {budgetsum5} | > {aunit5} | > {bunit5} | > {cunit5} | > {dunit5} |
| 单位自筹 | > {budgetsum6} | > {aunit6} | > {bunit6} | > {cunit6} | > {dunit6} |
| 银行贷款 | > {budgetsum7} | > {aunit7} | > {bunit7} | > {cunit7} | > {dunit7} |
| 其它 | > {budgetsum8} | > {aunit8} | > {bunit8} | > {cunit8} | > {dunit8} |

[head] | 支出科目 | 预算金额 | 其中市财政拨款 |
| 支出合计 | > {budgetmoney1} | > {finance1} |
| 人员费 | > {budgetmoney2} | > {finance2} |
| 设备费 | > {budgetmoney3} | > {finance3} |
| 能源材料费 | > {budgetmoney4} | > {finance4} |
| 试验外协费 | > {budgetmoney5} | > {finance5} |
| 租赁费 | > {budgetmoney6} | > {finance6} |
| 差旅费 | > {budgetmoney7} | > {finance7} |
| 会议费 | > {budgetmoney8} | > {finance8} |
| 国际科技合作经费 | > {budgetmoney9} | > {finance9} |
| 期初运行费 | > {budgetmoney10} | > {finance10} |
| 贷款贴息费 | > {budgetmoney11} | > {finance11} |
| 管理费 | > {budgetmoney12} | > {finance12} |
| 信息费 | > {budgetmoney13} | > {finance13} |
| 其它费用 | > {budgetmoney14} | > {finance14} |

[w=1:4] | 特别说明 | {especialshow} |

=== 项目资助经费拨入的开户行账号
[w=1:4] | 户名 | {unitname} |
| 开户银行 | {bank0} |
| 银行账号 | {bankID0} |
== 四、详细考核指标
（包括形成样品、样机、工艺技术路线、专利技术和拟组织的重点的学术交流活动等）
[head w=3:2:2:5] | 成果形式 | 种类数 | 总数量 | 主要内容 |
| 研制样品（件、种） | > {samplekind} | > {samplenum} | {samplecontent} |
| 研制样机（件、种） | > {swatchkind} | > {swatchnum} | {swatchcontent} |
| 工艺技术路线研究 | > {commkind} | > {commnum} | {commcontent} |
| 学术交流活动 | — | > {waynum} | {waycontent} |

[head w=3:2:2] | 专利 | 计划申请 | 计划获得 |
| 发明专利 | > {patentA10} | > {patentG10} |
| 实用新型专利 | > {patentA20} | > {patentG20} |
| 外观设计专利 | > {patentA30} | > {patentG30} |

[head w=3:2:5] | 发表文章 | 篇数 | 主题（或主要内容） |
| 一般期刊 | > {normalmag} | {normalsubject} |
| 核心期刊 | > {coremag} | {coresubject} |

| 预期收录（篇） | SCI | > {SCInum} | EI | > {EInum} | ISTP | > {ISTPnum} |
| 培养人才数 | 博士后 | > {plantpostdoctor2} | 博士生 | > {plantdoctor2} | 硕士生 | > {plantmaster2} |

[sp=240] 申请专利共{EDnumber01}项，其中：国内专利{EDnumber03}项、国外专利{EDnumber04}项；发表论文共{EDnumber06}篇，其中：国内刊物{EDnumber08}篇、国外刊物{EDnumber07}篇；版权著作权{EDnumber05}项；实现销售收入{EDnumber09}万元、利税合计{EDnumber010}万元、出口创汇{EDnumber011}万美元。
== 五、其他条款
**特殊（补充）条款：**
{supply}
**名词解释：**
{term}
**合同附件目录：**
[keep] {accessory}
= 合同各方签章
[h=2350] | < **甲方（资助方）：Velmora市科学技术委员会** |
[join h=0] | > 代表人（签字）：　　　　　　　　（公章）\n> 年　　月　　日 |
[h=2350] | < **乙方（承担方）：项目承担单位** |
[join h=0] | > 法定代表人（签字）：　　　　　　　　（公章）\n> 年　　月　　日 |
[h=1400] | < **乙方项目负责人** |
[join h=0] | > 项目负责人（签字）：　　　　　　　　　　\n> 年　　月　　日 |
[h=2350] | < **丙方（监督方）：主管部门** |
[join h=0] | > 负责人（签字）：　　　　　　　　（公章）\n> 年　　月　　日 |
