// The editor of one enabled home section: its title and subtitle, and the
// options and catalogue choices of its type.

import { X } from 'lucide-react';
import { useState } from 'react';
import { emptyProductFilters } from '@/services/catalog/product-filters';
import type { Brand, CategoryRow, Product, Variant } from '@/services/catalog/catalog-lists';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { Section, SectionConfig } from '@/services/ecommerce/store-types';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Input } from '@/ui/input';
import { Switch } from '@/ui/switch';
import { BrandPicker, CategoryPicker, ProductPicker, VariantPicker } from '@/ui/pickers/catalog-pickers';
import { chosenOf, withChosen } from '../logic/sections';
import { BannerList } from './BannerList';

type IdsKey = 'categoryIds' | 'productIds' | 'variantIds' | 'brandIds';
const productNotice = 'Solo se muestran productos activos y publicados en e-commerce. Si no encontrás un producto, verificá que esté activo en tu catálogo.';

function Options<T extends string | number>({ label, value, options, onChange }: { label: string; value: T; options: readonly (readonly [T, string])[]; onChange: (value: T) => void }) {
  return (
    <div className="grid gap-1">
      <span className="text-xs font-medium text-slate-600">{label}</span>
      <div className="flex flex-wrap gap-1" role="radiogroup" aria-label={label}>
        {options.map(([id, text]) => (
          <button key={String(id)} type="button" role="radio" aria-checked={value === id} onClick={() => onChange(id)} className={cn('rounded-md border px-2.5 py-1 text-xs', value === id ? 'border-slate-900 bg-slate-900 text-white' : 'border-slate-300 hover:bg-slate-50')}>
            {text}
          </button>
        ))}
      </div>
    </div>
  );
}

function Chosen({ config, idsKey, onChange, pickLabel, noneText }: { config: SectionConfig; idsKey: IdsKey; onChange: (config: SectionConfig) => void; pickLabel: string; noneText: string }) {
  const [open, setOpen] = useState(false);
  const chosen = chosenOf(config, idsKey);
  const add = (entries: { id: string; label: string }[]) => {
    const known = new Set(chosen.map((entry) => entry.id));
    onChange(withChosen(config, idsKey, [...chosen, ...entries.filter((entry) => !known.has(entry.id))]));
    setOpen(false);
  };
  const picker = {
    categoryIds: (
      <CategoryPicker open={open} onOpenChange={setOpen} held={chosen.map((entry) => ({ categoryId: entry.id, name: entry.label }) as CategoryRow)} onApply={(picked) => {
        onChange(withChosen(config, idsKey, picked.map(({ item }) => ({ id: item.categoryId, label: item.name || item.categoryId }))));
        setOpen(false);
      }} />
    ),
    productIds: <ProductPicker open={open} onOpenChange={setOpen} filters={emptyProductFilters} held={chosen.map((entry) => ({ id: entry.id }) as Product)} onApply={(picked) => add(picked.map(({ item }) => ({ id: item.id, label: item.title || item.id })))} />,
    variantIds: (
      <VariantPicker open={open} onOpenChange={setOpen} filters={emptyProductFilters} withActiveOffer held={[]} onApply={(picked) => add(picked.map(({ item }: { item: Variant }) => ({ id: item.id, label: item.product ? `${item.product.title} - ${variantLabel(item.combination) || item.id}` : item.id })))} />
    ),
    brandIds: <BrandPicker open={open} onOpenChange={setOpen} held={chosen.map((entry) => ({ id: entry.id }))} onApply={(picked) => add(picked.map(({ item }: { item: Brand }) => ({ id: item.id, label: item.name || item.id })))} />,
  }[idsKey];
  return (
    <div className="grid gap-2">
      <Button type="button" size="sm" variant="outline" className="w-fit" onClick={() => setOpen(true)}>{pickLabel}</Button>
      {chosen.length === 0 ? (
        <p className="text-xs text-slate-500">{noneText}</p>
      ) : (
        <ul className="flex flex-wrap gap-1.5">
          {chosen.map((entry) => (
            <li key={entry.id} className="flex items-center gap-1 rounded-full bg-slate-100 py-0.5 pl-2.5 pr-1 text-xs">
              {entry.label}
              <button type="button" aria-label={`Quitar ${entry.label}`} onClick={() => onChange(withChosen(config, idsKey, chosen.filter((other) => other.id !== entry.id)))} className="rounded-full p-0.5 hover:bg-slate-200">
                <X className="h-3 w-3" />
              </button>
            </li>
          ))}
        </ul>
      )}
      {open && picker}
    </div>
  );
}

export function SectionConfigEditor({ section, onChange }: { section: Section; onChange: (change: Partial<Section>) => void }) {
  const { config } = section;
  const setConfig = (change: SectionConfig) => onChange({ config: { ...config, ...change } });
  const notice = (text: string) => <p className="rounded-md bg-slate-50 p-2 text-xs text-slate-600">{text}</p>;
  const counts = (values: number[]) => values.map((value) => [value, String(value)] as const);
  let body: React.ReactNode = null;
  switch (section.type) {
    case 'featured_categories':
      body = (
        <>
          <Options label="Layout" value={config.layout ?? 'cards'} options={[['cards', 'Cards con imagen'], ['pills', 'Pills / Chips']]} onChange={(layout) => setConfig({ layout })} />
          <Chosen config={config} idsKey="categoryIds" onChange={(next) => onChange({ config: next })} pickLabel="Seleccionar categorías" noneText="Sin selección: se muestran las 6 con más productos" />
        </>
      );
      break;
    case 'new_arrivals':
      body = (
        <>
          {notice(productNotice)}
          <Options label="Cantidad de productos" value={config.limit ?? 8} options={counts([4, 8, 12])} onChange={(limit) => setConfig({ limit })} />
          <Chosen config={config} idsKey="productIds" onChange={(next) => onChange({ config: next })} pickLabel="Seleccionar productos" noneText="Sin selección: se muestran los productos más nuevos" />
        </>
      );
      break;
    case 'offers':
      body = (
        <>
          {notice('Solo se muestran variantes con ofertas activas de productos publicados en e-commerce.')}
          <Options label="Máx. variantes" value={config.maxProducts ?? 8} options={counts([4, 8, 12, 16])} onChange={(maxProducts) => setConfig({ maxProducts })} />
          <label className="flex items-center gap-2 text-xs font-medium text-slate-600">
            <Switch checked={config.showCountdown ?? false} onCheckedChange={(showCountdown) => setConfig({ showCountdown })} />
            Mostrar countdown en detalle
          </label>
          <Chosen config={config} idsKey="variantIds" onChange={(next) => onChange({ config: next })} pickLabel="Seleccionar variantes con oferta" noneText="Sin selección: se muestran todas las variantes con oferta activa" />
        </>
      );
      break;
    case 'featured_products':
      body = (
        <>
          {notice(productNotice)}
          <Options label="Layout" value={config.layout ?? 'carousel'} options={[['carousel', 'Carousel'], ['grid', 'Grilla']]} onChange={(layout) => setConfig({ layout })} />
          <Chosen config={config} idsKey="productIds" onChange={(next) => onChange({ config: next })} pickLabel="Seleccionar productos" noneText="Ningún producto seleccionado" />
        </>
      );
      break;
    case 'best_sellers':
      body = (
        <>
          {notice(productNotice)}
          <Options label="Cantidad" value={config.limit ?? 8} options={counts([4, 8, 12])} onChange={(limit) => setConfig({ limit })} />
          <Options label="Período" value={config.period ?? 'month'} options={[['week', 'Última semana'], ['month', 'Último mes'], ['all', 'Todos los tiempos']]} onChange={(period) => setConfig({ period })} />
          <Chosen config={config} idsKey="productIds" onChange={(next) => onChange({ config: next })} pickLabel="Seleccionar productos" noneText="Sin selección: se muestran los más vendidos automáticamente" />
        </>
      );
      break;
    case 'brands':
      body = (
        <>
          <Options label="Layout" value={config.layout ?? 'grid'} options={[['grid', 'Grilla'], ['carousel', 'Carousel']]} onChange={(layout) => setConfig({ layout })} />
          <Chosen config={config} idsKey="brandIds" onChange={(next) => onChange({ config: next })} pickLabel="Seleccionar marcas" noneText="Sin selección: se muestran todas las marcas activas" />
        </>
      );
      break;
    case 'promo_banner':
      body = <BannerList banners={config.banners ?? []} onChange={(banners) => setConfig({ banners })} />;
      break;
    default:
      body = null;
  }
  return (
    <div className="grid gap-3 border-t border-slate-100 pt-3" onClick={(event) => event.stopPropagation()}>
      {section.type !== 'promo_banner' && (
        <div className="grid gap-2 sm:grid-cols-2">
          <Input id={`section-title-${section.id}`} label="Título de la sección" squared placeholder="Ej: Productos destacados" maxLength={80} value={section.title} onChange={(event) => onChange({ title: event.target.value })} />
          <Input id={`section-subtitle-${section.id}`} label="Subtítulo (opcional)" squared placeholder="Ej: Lo mejor de nuestra tienda" maxLength={120} value={section.subtitle} onChange={(event) => onChange({ subtitle: event.target.value })} />
        </div>
      )}
      {body}
    </div>
  );
}
