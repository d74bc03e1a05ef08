// The assistant's routing agents, the tool cards and the topic menu.

import type { BadgeVariant } from '@/ui/badge';

export type AgentType = 'reports' | 'web_search' | 'search' | 'pricing' | 'general';

export type Agent = { type: AgentType; label: string; description: string; badge: BadgeVariant; command: string };

export const agents: Record<AgentType, Agent> = {
  reports: { type: 'reports', label: 'Reportes', description: 'Análisis de datos, generación de reportes y documentos', badge: 'info', command: '@reports' },
  web_search: { type: 'web_search', label: 'Web Search', description: 'Búsqueda en internet y extracción de información', badge: 'success', command: '@web_search' },
  search: { type: 'search', label: 'Búsqueda', description: 'Búsqueda en la base de datos de productos e inventario', badge: 'info', command: '@search' },
  pricing: { type: 'pricing', label: 'Precios', description: 'Consultas sobre precios, listas y cotizaciones', badge: 'info', command: '@pricing' },
  general: { type: 'general', label: 'General', description: 'Conversación general sin herramientas especializadas', badge: 'default', command: '@chat' },
};

export const toolCards: AgentType[] = ['reports', 'web_search', 'general'];

export const agentOf = (type: string | null | undefined): Agent | undefined => (type && type in agents ? agents[type as AgentType] : undefined);

/** The input after choosing a tool card: " | {command}" appended, or the command alone. */
export function withAgentCommand(input: string, agent: Agent): string {
  return input.trim() ? `${input} | ${agent.command}` : agent.command;
}

export const examplePrompts = [
  '¿Cuál es el flujo de caja proyectado para los próximos 30 días?',
  'Busca información sobre las últimas tendencias en gestión de inventario',
  'Muestra los productos con stock bajo en el almacén principal',
  '¿Qué clientes tienen deudas pendientes?',
];

export type Topic = { category: string; label: string; description: string; prompt: string };

export const topics: Topic[] = [
  { category: 'Ventas', label: 'Ventas de hoy', description: 'Ver resumen de ventas del día', prompt: 'Muéstrame las ventas de hoy | @reports' },
  { category: 'Ventas', label: 'Ventas del mes', description: 'Resumen mensual de ventas', prompt: '¿Cuánto vendí este mes? | @reports' },
  { category: 'Ventas', label: 'Productos más vendidos', description: 'Top productos por ventas', prompt: '¿Cuáles son los productos más vendidos? | @reports' },
  { category: 'Inventario', label: 'Stock bajo', description: 'Productos que necesitan reposición', prompt: '¿Qué productos tienen stock bajo? | @reports' },
  { category: 'Inventario', label: 'Estado del inventario', description: 'Resumen completo de stock', prompt: 'Muéstrame el estado del inventario | @reports' },
  { category: 'Inventario', label: 'Productos sin stock', description: 'Ver productos agotados', prompt: '¿Qué productos están sin stock? | @reports' },
  { category: 'Clientes', label: 'Deudas pendientes', description: 'Clientes con pagos pendientes', prompt: 'Muéstrame las deudas de clientes | @reports' },
  { category: 'Clientes', label: 'Mejores clientes', description: 'Clientes con más compras', prompt: '¿Quiénes son mis mejores clientes? | @reports' },
  { category: 'Análisis', label: 'Rendimiento del negocio', description: 'Análisis general de performance', prompt: '¿Cómo está el rendimiento de mi negocio? | @reports' },
  { category: 'Análisis', label: 'Comparar períodos', description: 'Comparar ventas entre meses', prompt: 'Compara las ventas de este mes con el anterior | @reports' },
  { category: 'Reportes', label: 'Generar reporte', description: 'Crear reporte personalizado', prompt: 'Genera un reporte de ventas | @reports' },
  { category: 'Búsqueda Web', label: 'Precio del dólar', description: 'Consultar cotización actual', prompt: '¿Cuál es el precio del dólar hoy? | @web_search' },
  { category: 'Búsqueda Web', label: 'Buscar en internet', description: 'Buscar información actualizada', prompt: 'Busca información sobre | @web_search' },
];
