// "Secciones": the home page's sections, switched on, ordered by dragging and
// filled, with a preview of the active one in a template of the owner's
// choice; "Guardar secciones" saves them all by position.

import { BadgeCheck, Eye, Image, LayoutGrid, Package, Sparkles, Star, Tag, TrendingUp, History } from 'lucide-react';
import { useState } from 'react';
import type { OnlineStore, Section, SectionType } from '@/services/ecommerce/store-types';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Panel } from '@/ui/panel';
import { Switch } from '@/ui/switch';
import { useDraft, useStoreSave } from '../hooks/use-store-save';
import { byPosition } from '../logic/reorder';
import { loadSections, sectionTypeOf } from '../logic/sections';
import { templates } from '../logic/templates';
import { PreviewFrame } from '../preview/PreviewFrame';
import { FullPreviewSheet } from '../preview/PreviewSheets';
import { SectionPreview } from '../preview/SectionPreview';
import { SectionConfigEditor } from './SectionConfigEditor';
import { SortableList } from './SortableList';

const icons: Record<SectionType, typeof Package> = {
  featured_categories: LayoutGrid,
  new_arrivals: Sparkles,
  offers: Tag,
  featured_products: Star,
  promo_banner: Image,
  best_sellers: TrendingUp,
  brands: BadgeCheck,
  recently_viewed: History,
};

function TemplateSelect({ value, onChange }: { value: string; onChange: (id: string) => void }) {
  return (
    <select aria-label="Template de la vista previa" value={value} onChange={(event) => onChange(event.target.value)} className="h-8 rounded-md border border-slate-300 bg-white px-2 text-sm">
      {templates.map((entry) => (
        <option key={entry.id} value={entry.id}>{entry.name}</option>
      ))}
    </select>
  );
}

export function SectionsTab({ store }: { store: OnlineStore }) {
  const { save, saving } = useStoreSave(store.id);
  const [sections, setSections] = useDraft(store, () => loadSections(store.homeSections?.sections));
  const [activeId, setActiveId] = useState<string | null>(null);
  const [previewTemplate, setPreviewTemplate] = useState('minimal');
  const [fullOpen, setFullOpen] = useState(false);
  const [narrowPreviews, setNarrowPreviews] = useState<Set<string>>(new Set());
  const active = sections.find((entry) => entry.id === activeId && entry.enabled);
  const anyEnabled = sections.some((entry) => entry.enabled);

  const update = (id: string, change: Partial<Section>) => {
    setSections((previous) => previous.map((entry) => (entry.id === id ? { ...entry, ...change } : entry)));
    if (change.config || change.enabled) setActiveId(id);
  };
  const toggleNarrow = (id: string) =>
    setNarrowPreviews((previous) => {
      const next = new Set(previous);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });

  return (
    <div className="grid gap-4">
      <Panel
        title="Secciones del Home"
        description="Configurá qué secciones se muestran en la página principal de tu tienda, en qué orden, y con qué contenido. Arrastrá para reordenar."
        actions={<Button variant="outline" size="sm" disabled={!anyEnabled} onClick={() => setFullOpen(true)}><Eye className="mr-1 h-4 w-4" /> Vista previa completa</Button>}
      >
        <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_minmax(0,1fr)]">
          <SortableList items={sections} onChange={setSections} touchDelay={150} dropDuration={200}>
            {(section, handle) => {
              const type = sectionTypeOf(section.type);
              const Icon = icons[section.type] ?? Package;
              // Every card switched on shows its editor; the active one is outlined and previewed.
              const isActive = section.enabled && section.id === activeId;
              return (
                <div
                  data-testid={`section-${section.type}`}
                  onClick={() => setActiveId(section.id)}
                  className={cn('grid cursor-pointer gap-2 rounded-lg border bg-white p-3', isActive ? 'border-slate-900' : 'border-slate-200', !section.enabled && 'opacity-75')}
                >
                  <div className="flex items-start gap-3">
                    <span className="pt-0.5">{handle}</span>
                    <Icon className="mt-0.5 h-4 w-4 shrink-0 text-slate-500" aria-hidden />
                    <div className="grid min-w-0 flex-1 gap-0.5">
                      <span className="flex items-center gap-2 text-sm font-medium">
                        {type?.label ?? section.type}
                        {type?.auto && <Badge variant="info">Auto</Badge>}
                      </span>
                      <span className="text-xs text-slate-500">{type?.description}</span>
                    </div>
                    <span onClick={(event) => event.stopPropagation()}>
                      <Switch checked={section.enabled} onCheckedChange={(enabled) => update(section.id, { enabled })} aria-label={`Mostrar ${type?.label ?? section.type}`} />
                    </span>
                  </div>
                  {section.enabled && <SectionConfigEditor section={section} onChange={(change) => update(section.id, change)} />}
                  {section.enabled && (
                    <div className="lg:hidden" onClick={(event) => event.stopPropagation()}>
                      <Button type="button" size="sm" variant="ghost" onClick={() => toggleNarrow(section.id)}><Eye className="mr-1 h-3.5 w-3.5" /> Vista previa</Button>
                      {narrowPreviews.has(section.id) && (
                        <PreviewFrame templateId={previewTemplate}>
                          <SectionPreview templateId={previewTemplate} section={section} />
                        </PreviewFrame>
                      )}
                    </div>
                  )}
                </div>
              );
            }}
          </SortableList>
          <aside className="hidden content-start gap-2 lg:sticky lg:top-4 lg:self-start lg:grid" data-testid="side-preview">
            {active ? (
              <>
                <div className="flex items-center justify-between gap-2">
                  <span className="text-sm font-medium">Vista previa: {sectionTypeOf(active.type)?.label}</span>
                  <TemplateSelect value={previewTemplate} onChange={setPreviewTemplate} />
                </div>
                <PreviewFrame templateId={previewTemplate}>
                  <SectionPreview templateId={previewTemplate} section={active} />
                </PreviewFrame>
              </>
            ) : (
              <p className="rounded-lg border border-dashed border-slate-300 p-6 text-center text-sm text-slate-500">Expandí una sección para ver su vista previa</p>
            )}
          </aside>
        </div>
      </Panel>
      <div className="flex justify-end">
        <LoadingButton loading={saving} disabled={saving} onClick={() => void save({ homeSections: { sections: byPosition(sections) } })}>Guardar secciones</LoadingButton>
      </div>
      <FullPreviewSheet open={fullOpen} onOpenChange={setFullOpen} templateId={String(store.templateId)} store={store} sections={sections} />
    </div>
  );
}
