// The back office's own working of a price's figures from its scheme, as it
// stores them: discounts before taxes group by group (adding up inside a
// group, cascading across), taxes on one base, discounts after taxes, extras
// on the stage they name, the two margins. Stored figures are to the cent.

const cents = (value) => Math.round((value + Number.EPSILON) * 100) / 100;

/** A number, or a text as the page sends it ("1.500,00", "1500,5", "1500.5"). */
export function readMoney(value) {
  if (typeof value === 'number') return Number.isFinite(value) ? cents(value) : NaN;
  if (typeof value !== 'string' || !value.trim()) return NaN;
  const text = value.trim();
  const plain = text.includes(',') ? text.replaceAll('.', '').replace(',', '.') : text;
  return /^-?\d+(\.\d+)?$/.test(plain) ? cents(Number(plain)) : NaN;
}

const percent = (value) => {
  const number = typeof value === 'string' ? Number(value.replace(',', '.')) : Number(value);
  return Number.isFinite(number) ? number : 0;
};

function byGroup(entries) {
  const groups = new Map();
  for (const entry of entries) groups.set(entry.group, [...(groups.get(entry.group) ?? []), entry]);
  return [...groups.entries()].sort(([a], [b]) => a - b);
}

function cascade(first, groups) {
  const stages = [];
  for (const [group, entries] of groups) {
    const base = stages.at(-1)?.subtotal ?? first;
    stages.push({ group, subtotal: base - entries.reduce((sum, entry) => sum + (base * percent(entry.percentage)) / 100, 0) });
  }
  return stages;
}

export function priceFigures(scheme) {
  const baseCost = readMoney(scheme.baseCost);
  const discounts = scheme.appliedDiscounts ?? [];
  const taxes = scheme.appliedTaxes ?? [];
  const before = cascade(baseCost, byGroup(discounts.filter((entry) => !entry.withTaxes)));
  const taxBase = before.at(-1)?.subtotal ?? baseCost;
  const taxStage = taxes.length ? { group: taxes[0].group, subtotal: taxBase + taxes.reduce((sum, entry) => sum + (taxBase * percent(entry.percentage)) / 100, 0) } : undefined;
  const afterGroups = byGroup(discounts.filter((entry) => entry.withTaxes));
  const after = taxStage ? cascade(taxStage.subtotal, afterGroups) : afterGroups.map(([group]) => ({ group, subtotal: 0 }));
  const stages = [...before, ...(taxStage ? [taxStage] : []), ...after];
  const extras = (scheme.appliedExtraDiscounts ?? []).map((extra) => {
    const stage = stages.find((row) => row.group === extra.baseGroup);
    return { ...extra, baseCost: (stage ? stage.subtotal : baseCost).toFixed(2).replace('.', ',') };
  });
  const extraDiscountsValue = extras.reduce((sum, extra) => {
    const p = percent(extra.percentage);
    const own = (extra.taxes ?? []).reduce((total, tax) => total + percent(tax.percentage), 0);
    return sum + (readMoney(extra.baseCost) * (p + (p * own) / 100)) / 100;
  }, 0);
  const last = (taxStage ? after.at(-1) : undefined) ?? taxStage ?? before.at(-1);
  const finalCost = (last ? last.subtotal : baseCost) - extraDiscountsValue;
  const margin = percent(scheme.profitMargin);
  const wholesale = percent(scheme.wholesalerProfitMargin);
  const basePrice = finalCost + (finalCost * margin) / 100;
  const withTaxes = after.length ? [...stages].sort((a, b) => b.group - a.group)[0].subtotal : 0;
  return {
    baseCost,
    appliedExtraDiscounts: extras,
    costWithDiscountsWithoutTaxes: cents(before.at(-1)?.subtotal ?? 0),
    costWithTaxes: cents(taxStage?.subtotal ?? 0),
    costWithDiscountsWithTaxes: cents(withTaxes),
    extraDiscountsValue: cents(extraDiscountsValue),
    finalCost: cents(finalCost),
    basePrice: cents(basePrice),
    netProfit: cents(basePrice - finalCost),
    wholesalerNetProfit: cents((finalCost * wholesale) / 100),
    wholesalerFinalPrice: cents(finalCost + (finalCost * wholesale) / 100),
  };
}
