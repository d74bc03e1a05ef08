// Builds a price's scheme of discounts and taxes stage by stage. It holds no
// scheme of its own: every change goes out through `onChange`, with the
// extras' bases kept in step with the stages they name.

import { useEffect, useState, type ReactNode } from 'react';
import { costChain, stageNamed, stageRows, type StageGroup } from '@/domain/pricing/cost-chain';
import { editorRebase, extraDiscountValue } from '@/domain/pricing/extras';
import {
  addDiscountAfterTaxes,
  addDiscountBeforeTaxes,
  addExtraDiscount,
  addTax,
  nextExtraGroup,
  removeSchemeEntry,
  taxStageNumber,
  type EntryFields,
  type ExtraFields,
} from '@/domain/pricing/numbering';
import type { CostScheme, ExtraDiscountEntry } from '@/domain/pricing/price';
import { formatAmountPlain, parseMoney } from '@/lib/format/money';
import { Button } from '@/ui/button';
import { AddExtraDiscountDialog } from './AddExtraDiscountDialog';
import { percentText } from './percent-text';
import { Actions, AddButton, EmptyText, EntryRow, EntryRows, GroupCard, SchemeSection, SubtotalLine, BaseLine } from './scheme-parts';
import { AddDiscountWithTaxesDialog, AddDiscountWithoutTaxesDialog, AddTaxDialog } from './SchemeEntryDialogs';

export type CostSchemeEditorProps<S extends CostScheme> = {
  value: S;
  onChange: (next: S) => void;
  /** Figures rounded to cents as they are formed (the mass change works so). */
  rounded?: boolean;
  /** Names an extra group's base stage by its bare number ("Subtotal 3"). */
  bareBaseStageNames?: boolean;
};

type Opening =
  | { kind: 'before' | 'after' | 'tax'; group: number; base: number }
  | { kind: 'extra'; group: number; groupBase?: { baseGroup: number; baseCost: string } };

type ExtraGroup = { group: number; baseGroup: number; baseCost: string; entries: ExtraDiscountEntry[] };

function extraGroupsOf(extras: readonly ExtraDiscountEntry[]): ExtraGroup[] {
  const groups = new Map<number, ExtraDiscountEntry[]>();
  for (const extra of extras) groups.set(extra.group, [...(groups.get(extra.group) ?? []), extra]);
  return [...groups.entries()]
    .sort(([a], [b]) => a - b)
    // Written as the editor writes a base ("900,50"): a stored number (900.5)
    // read again as text would lose its decimal point and count ten or a
    // hundred times over.
    .map(([group, entries]) => ({ group, baseGroup: entries[0].baseGroup, baseCost: formatAmountPlain(entries[0].baseCost), entries }));
}

function withRebasedExtras<S extends CostScheme>(scheme: S, rounded: boolean): S | undefined {
  const rebased = editorRebase(scheme.appliedExtraDiscounts, stageRows(costChain(scheme, { rounded })));
  return rebased && { ...scheme, appliedExtraDiscounts: rebased };
}

/** Stored records may hold no list at all; the editor works on empty ones. */
function withLists<S extends CostScheme>(scheme: S): S {
  const { appliedDiscounts, appliedTaxes, appliedExtraDiscounts } = scheme;
  if (appliedDiscounts && appliedTaxes && appliedExtraDiscounts) return scheme;
  return { ...scheme, appliedDiscounts: appliedDiscounts ?? [], appliedTaxes: appliedTaxes ?? [], appliedExtraDiscounts: appliedExtraDiscounts ?? [] };
}

export function CostSchemeEditor<S extends CostScheme>({ value: given, onChange, rounded = false, bareBaseStageNames = false }: CostSchemeEditorProps<S>) {
  const value = withLists(given);
  const [opening, setOpening] = useState<Opening | null>(null);
  const round = rounded ? parseMoney : (amount: number) => amount;
  const chain = costChain(value, { rounded });
  const stages = stageRows(chain);
  const taxGroup = taxStageNumber(value);

  // A base cost or stage changed outside the editor: the extras follow it.
  useEffect(() => {
    const rebased = withRebasedExtras(value, rounded);
    if (rebased) onChange(rebased);
  }, [value, rounded, onChange]);

  const emit = (next: S) => onChange(withRebasedExtras(next, rounded) ?? next);
  const remove = (id: string) => emit(removeSchemeEntry(value, id));
  const open = (next: Opening) => setOpening(next);
  const close = (isOpen: boolean) => !isOpen && setOpening(null);

  const addEntry = (fields: EntryFields) => {
    if (!opening || opening.kind === 'extra') return;
    const add = { before: addDiscountBeforeTaxes, after: addDiscountAfterTaxes, tax: addTax }[opening.kind];
    emit(add(value, fields, opening.group));
  };
  const addExtra = (fields: ExtraFields) => {
    if (opening?.kind === 'extra') emit(addExtraDiscount(value, fields, opening.group));
  };

  const discountRows = (stage: StageGroup) => (
    <EntryRows>
      {stage.rows.map(({ entry, amount }) => (
        <EntryRow key={entry.id} name={entry.name} percentage={entry.percentage} amount={amount} sign="-" onRemove={() => remove(entry.id)} />
      ))}
    </EntryRows>
  );

  // A group of discounts before or after taxes, with its add buttons.
  const discountGroup = (stage: StageGroup, kind: 'before' | 'after', moreActions?: ReactNode) => (
    <GroupCard
      key={stage.group}
      title={`Grupo ${stage.group} de descuentos ${kind === 'before' ? 'sin' : 'con'} impuestos`}
      base={kind === 'before' ? stage.base : undefined}
    >
      {discountRows(stage)}
      <Actions>
        <AddButton onClick={() => open({ kind, group: stage.group, base: stage.base })}>Agregar otro descuento sobre el costo base</AddButton>
      </Actions>
      <SubtotalLine label={`Subtotal ${stage.group}`} amount={stage.subtotal} />
      <Actions>
        <AddButton onClick={() => open({ kind, group: stage.group + 1, base: stage.subtotal })}>{`Agregar descuento sobre el subtotal ${stage.group}`}</AddButton>
        {moreActions}
      </Actions>
    </GroupCard>
  );

  const lastBefore = chain.beforeTaxes.at(-1);
  const taxBase = lastBefore?.subtotal ?? chain.baseCost;
  const baseStageName = (baseGroup: number) => (bareBaseStageNames ? undefined : stageNamed(stages, baseGroup)?.name) ?? `Subtotal ${baseGroup}`;

  return (
    <div className="@container">
      <div className="grid gap-4 @3xl:grid-cols-2">
        <SchemeSection title="Descuentos sin impuestos">
          {chain.beforeTaxes.length === 0 ? (
            <>
              <EmptyText>No se aplicaron descuentos...</EmptyText>
              <BaseLine amount={chain.baseCost} />
              <Actions>
                <AddButton onClick={() => open({ kind: 'before', group: 1, base: chain.baseCost })}>Agregar descuento sobre el costo base</AddButton>
                {!chain.taxes && <AddButton onClick={() => open({ kind: 'tax', group: 2, base: chain.baseCost })}>Agregar impuesto sobre el costo base</AddButton>}
              </Actions>
            </>
          ) : (
            chain.beforeTaxes.map((stage) =>
              discountGroup(
                stage,
                'before',
                stage === lastBefore && !chain.taxes && (
                  <AddButton onClick={() => open({ kind: 'tax', group: stage.group + 1, base: stage.subtotal })}>{`Agregar impuesto sobre el subtotal ${stage.group}`}</AddButton>
                ),
              ),
            )
          )}
        </SchemeSection>

        <SchemeSection title="Impuestos">
          {chain.taxes && taxGroup !== undefined ? (
            <GroupCard base={chain.taxes.base}>
              <EntryRows>
                {chain.taxes.rows.map(({ entry, amount }) => (
                  <EntryRow key={entry.id} name={entry.name} percentage={entry.percentage} amount={amount} sign="+" onRemove={() => remove(entry.id)} />
                ))}
              </EntryRows>
              <Actions>
                <AddButton onClick={() => open({ kind: 'tax', group: taxGroup, base: chain.taxes!.base })}>Agregar otro impuesto sobre el costo base</AddButton>
              </Actions>
              <SubtotalLine label="Subtotal con impuestos" amount={chain.taxes.subtotal} />
              <Actions>
                <AddButton onClick={() => open({ kind: 'after', group: taxGroup + 1, base: chain.taxes!.subtotal })}>Agregar descuento sobre el subtotal</AddButton>
              </Actions>
            </GroupCard>
          ) : (
            <>
              <EmptyText>No se aplicaron impuestos...</EmptyText>
              <Actions>
                <AddButton onClick={() => open({ kind: 'tax', group: nextExtraGroup(value), base: taxBase })}>Agregar impuesto sobre el costo base</AddButton>
              </Actions>
            </>
          )}
        </SchemeSection>

        <SchemeSection title="Descuentos con impuestos">
          {chain.afterTaxes.length === 0 ? (
            <EmptyText>No se aplicaron descuentos...</EmptyText>
          ) : (
            chain.afterTaxes.map((stage) => discountGroup(stage, 'after'))
          )}
        </SchemeSection>

        <SchemeSection title="Descuentos extra">
          {value.appliedExtraDiscounts.length === 0 ? (
            <EmptyText>No se aplicaron descuentos...</EmptyText>
          ) : (
            extraGroupsOf(value.appliedExtraDiscounts).map((group) => {
              const base = parseMoney(group.baseCost);
              const values = group.entries.map((extra) => extraDiscountValue(extra, round));
              return (
                <GroupCard
                  key={group.group}
                  title={`Grupo ${group.group} de descuentos extra`}
                  base={base}
                  info={`El Costo Base de este grupo, depende del ${baseStageName(group.baseGroup)}`}
                >
                  <EntryRows>
                    {group.entries.map((extra, index) => (
                      <EntryRow key={extra.id} name={extra.name} percentage={extra.percentage} amount={values[index]} sign="-" onRemove={() => remove(extra.id)}>
                        {(extra.taxes ?? []).length > 0 && (
                          <div className="mt-1 border-l-2 border-slate-200 pl-2 text-xs text-slate-500 dark:border-slate-700 dark:text-slate-400">
                            <p>Impuestos aplicados para {extra.name || 'Sin nombre'}</p>
                            <ul className="flex flex-wrap gap-x-3">
                              {extra.taxes.map((tax) => (
                                <li key={tax.id}>{`${tax.name} ${percentText(tax.percentage)}%`}</li>
                              ))}
                            </ul>
                          </div>
                        )}
                      </EntryRow>
                    ))}
                  </EntryRows>
                  <Actions>
                    <AddButton onClick={() => open({ kind: 'extra', group: group.group, groupBase: { baseGroup: group.baseGroup, baseCost: group.baseCost } })}>
                      Agregar otro descuento sobre el costo base
                    </AddButton>
                  </Actions>
                  <SubtotalLine label={`Subtotal ${group.group}`} amount={round(values.reduce((rest, amount) => round(rest - amount), base))} />
                </GroupCard>
              );
            })
          )}
        </SchemeSection>
      </div>

      <div className="mt-4">
        <Button onClick={() => open({ kind: 'extra', group: nextExtraGroup(value) })}>Agregar descuento extra</Button>
      </div>

      <AddDiscountWithoutTaxesDialog open={opening?.kind === 'before'} onOpenChange={close} base={opening && 'base' in opening ? opening.base : 0} onAdd={addEntry} />
      <AddTaxDialog open={opening?.kind === 'tax'} onOpenChange={close} base={opening && 'base' in opening ? opening.base : 0} onAdd={addEntry} />
      <AddDiscountWithTaxesDialog open={opening?.kind === 'after'} onOpenChange={close} base={opening && 'base' in opening ? opening.base : 0} onAdd={addEntry} />
      <AddExtraDiscountDialog
        open={opening?.kind === 'extra'}
        onOpenChange={close}
        stages={stages}
        priceTaxes={value.appliedTaxes.map((tax) => ({ id: tax.id, name: tax.name, percentage: tax.percentage }))}
        groupBase={opening?.kind === 'extra' ? opening.groupBase : undefined}
        onAdd={addExtra}
      />
    </div>
  );
}
