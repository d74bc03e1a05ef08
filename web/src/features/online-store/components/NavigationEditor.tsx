// "Navegación": the storefront menu, up to five enabled items, reordered by
// dragging, with the chosen template's header drawn above.

import { ChevronDown, Flame, LayoutGrid, Package, Sparkles, Tag, TrendingUp } from 'lucide-react';
import { useState } from 'react';
import type { NavItem, NavType } from '@/services/ecommerce/store-types';
import { cn } from '@/ui/cn';
import { Panel } from '@/ui/panel';
import { Switch } from '@/ui/switch';
import { mayEnable, navTypeOf } from '../logic/navigation';
import { byPosition } from '../logic/reorder';
import { templates } from '../logic/templates';
import { PreviewFrame } from '../preview/PreviewFrame';
import { StoreHeader } from '../preview/StoreHeader';
import { SortableList } from './SortableList';

const icons: Record<NavType, typeof Package> = { productos: Package, categorias: LayoutGrid, ofertas: Tag, recien_llegados: Sparkles, mas_vendidos: TrendingUp };

export function NavigationEditor({ items, onChange, storeName, storeTemplate }: { items: NavItem[]; onChange: (items: NavItem[]) => void; storeName: string; storeTemplate: string }) {
  const [previewTemplate, setPreviewTemplate] = useState(templates.some((entry) => entry.id === storeTemplate) ? storeTemplate : 'minimal');
  const update = (id: string, change: Partial<NavItem>) => onChange(items.map((item) => (item.id === id ? { ...item, ...change } : item)));
  const links = byPosition(items)
    .filter((item) => item.enabled)
    .map((item) => ({ label: item.label, highlighted: item.highlighted, dropDown: item.type === 'categorias' }));

  return (
    <Panel title="Navegación" description="Configurá qué páginas aparecen en el menú de navegación de tu tienda. Podés activar hasta 5 items, reordenarlos arrastrando, y destacar los que quieras resaltar.">
      <div className="grid gap-4">
        <div className="grid gap-2">
          <div className="flex flex-wrap items-center justify-between gap-2">
            <span className="text-sm font-medium text-slate-700">Vista previa</span>
            <select aria-label="Template de la vista previa" value={previewTemplate} onChange={(event) => setPreviewTemplate(event.target.value)} className="h-8 rounded-md border border-slate-300 bg-white px-2 text-sm">
              {templates.map((entry) => (
                <option key={entry.id} value={entry.id}>
                  {entry.name}
                  {entry.id === storeTemplate ? ' (actual)' : ''}
                </option>
              ))}
            </select>
          </div>
          <PreviewFrame templateId={previewTemplate}>
            <StoreHeader templateId={previewTemplate} storeName={storeName || 'Tu tienda'} links={links} />
          </PreviewFrame>
        </div>
        <SortableList items={items} onChange={onChange} touchDelay={200}>
          {(item, handle) => {
            const Icon = icons[item.type] ?? Flame;
            const blocked = !mayEnable(items, item.id);
            return (
              <div data-testid={`nav-item-${item.type}`} className={cn('flex items-center gap-3 rounded-lg border bg-white p-3', item.enabled ? 'border-slate-300' : 'border-slate-200 opacity-80')}>
                {handle}
                <Icon className="h-4 w-4 text-slate-500" aria-hidden />
                <div className="grid min-w-0 flex-1 gap-0.5">
                  {item.enabled ? (
                    <input aria-label={`Nombre de ${navTypeOf(item.type)?.label ?? item.type}`} value={item.label} maxLength={40} onChange={(event) => update(item.id, { label: event.target.value })} className="h-7 w-full max-w-xs rounded border border-transparent px-1 text-sm font-medium hover:border-slate-200 focus:border-slate-300 focus:outline-none" />
                  ) : (
                    <span className="px-1 text-sm font-medium text-slate-600">{item.label}</span>
                  )}
                  <span className="flex items-center gap-1 px-1 text-xs text-slate-500">
                    {navTypeOf(item.type)?.description}
                    {item.type === 'categorias' && <ChevronDown className="h-3 w-3" aria-hidden />}
                  </span>
                </div>
                {item.enabled && (
                  <label className="flex items-center gap-1.5 text-xs text-slate-600" title="Resalta este item en el navbar con un estilo diferente">
                    <Switch checked={item.highlighted} onCheckedChange={(highlighted) => update(item.id, { highlighted })} aria-label={`Destacar ${item.label}`} />
                    Destacar
                  </label>
                )}
                <Switch checked={item.enabled} disabled={blocked} onCheckedChange={(enabled) => update(item.id, { enabled })} aria-label={`Mostrar ${item.label}`} />
              </div>
            );
          }}
        </SortableList>
      </div>
    </Panel>
  );
}
